// The room the windows give each symbol of the course, against the tasks that use them, and a
// symbol drawn in it as the windows draw it: composed from its TeX at its row's type size,
// centred, white on a see-through ground, at the screen scales the program meets.
#include "ui/windows/symbol_boxes.h"

#include <QAccessible>
#include <QPainter>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <set>

#include "engine/glossary.h"
#include "exercises/exercises.h"
#include "ui/formulas/composed_tex.h"
#include "ui/formulas/formula_view.h"
#include "ui/formulas/type_sizes.h"
#include "ui/look/look.h"

using namespace drill;

namespace {

// The symbols of the tasks that stand in a room of their own: all but the letters.
std::set<std::string> BoxedSymbolsOfTheTasks() {
    std::set<std::string> used;
    for (int number = 1; number <= kExerciseCount; ++number) {
        const TExercise exercise = MakeExercise(number);
        for (std::size_t r = 0; r < exercise.RowCount(); ++r)
            for (const TChoiceCell& cell : exercise.Row(r).Cells)
                if (cell.Symbol.Tex.size() > 1) used.insert(cell.Symbol.Tex);
    }
    return used;
}

// Quantities stand in value rows, formulas in step rows.
TRowKind RowKindOf(std::string_view tex) {
    return Term(TSymbol{std::string(tex)}).Kind == TTermKind::Quantity ? TRowKind::Value
                                                                       : TRowKind::Step;
}

const TSymbolBox& BoxAt(int index) { return SymbolBoxes()[std::size_t(index)]; }

// A symbol in its room as its row makes it.
std::unique_ptr<TFormulaView> BoxedView(const TSymbolBox& box, QWidget* parent = nullptr) {
    return std::make_unique<TFormulaView>(std::string(box.Tex), SymbolTypeSize(RowKindOf(box.Tex)),
                                          box.Size, parent);
}

QImage Drawn(QWidget& view, qreal scale) {
    QImage image(qCeil(view.width() * scale), qCeil(view.height() * scale),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

void AddBoxRows(std::initializer_list<qreal> scales) {
    QTest::addColumn<int>("box");
    QTest::addColumn<qreal>("scale");
    for (int i = 0; i < int(SymbolBoxes().size()); ++i)
        for (qreal scale : scales)
            QTest::addRow("%s@%g", Term(TSymbol{std::string(BoxAt(i).Tex)}).Written, scale)
                << i << scale;
}

// Anti-aliased white ink on a transparent ground: in premultiplied form every channel equals
// the coverage.
bool IsWhiteInk(QRgb premultiplied) {
    const int alpha = qAlpha(premultiplied);
    return std::abs(qRed(premultiplied) - alpha) <= 1 &&
           std::abs(qGreen(premultiplied) - alpha) <= 1 &&
           std::abs(qBlue(premultiplied) - alpha) <= 1;
}

}  // namespace

class TSymbolBoxesTest : public QObject {
    Q_OBJECT
private slots:
    // Spoken names and meanings come from the glossary, so every boxed symbol needs its entry;
    // one room per TeX.
    void everyBoxIsAGlossarySymbolOnce() {
        std::set<std::string_view> seen;
        for (const TSymbolBox& box : SymbolBoxes()) {
            QVERIFY2(FindTerm(box.Tex), box.Tex.data());
            QVERIFY(box.Size.width() > 0 && box.Size.height() > 0);
            QVERIFY2(seen.insert(box.Tex).second, box.Tex.data());
            QCOMPARE(SymbolBox(box.Tex), std::optional(box.Size));
        }
        QCOMPARE(SymbolBox("N"), std::nullopt);
        QCOMPARE(SymbolBox(R"(\lambda_0)"), std::nullopt);
    }

    // Every symbol of the tasks but a letter has its room, and every room stands in a task.
    void everyBoxIsUsedAndEveryUsedSymbolHasOne() {
        std::set<std::string> boxed;
        for (const TSymbolBox& box : SymbolBoxes()) boxed.insert(std::string(box.Tex));
        QCOMPARE(BoxedSymbolsOfTheTasks(), boxed);
    }

    void readsAsItsSpokenText_data() {
        QTest::addColumn<QString>("tex");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("formula") << QString::fromUtf8(R"(\lambda = \frac{1}{T_\mathrm{S}})")
                                 << QString::fromUtf8("lambda se rovná jedna lomeno T s");
        QTest::newRow("exponential")
            << QString::fromUtf8(R"(R(t) = \mathrm{e}^{-\lambda t})")
            << QString::fromUtf8("R od t se rovná e na minus lambda t");
        QTest::newRow("Greek letter") << QString::fromUtf8(R"(\alpha)") << QStringLiteral("alfa");
        QTest::newRow("subscript") << QStringLiteral("R_0") << QStringLiteral("R nula");
    }
    void readsAsItsSpokenText() {
        QFETCH(QString, tex);
        QFETCH(QString, spoken);
        const std::optional<QSize> room = SymbolBox(tex.toStdString());
        QVERIFY(room);
        TFormulaView view(tex.toStdString(), kFormulaTypeSize, *room, nullptr);
        QCOMPARE(view.size(), *room);
        QCOMPARE(view.sizeHint(), *room);
        QCOMPARE(view.accessibleName(), spoken);
        QCOMPARE(view.accessibleDescription(), spoken);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&view);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), spoken);
        QCOMPARE(QString::fromUtf8(Term(TSymbol{tex.toStdString()}).Spoken), spoken);
    }

    void drawsAtItsRoomTimesScale_data() { AddBoxRows({1, 1.25, 1.5, 2}); }
    void drawsAtItsRoomTimesScale() {
        QFETCH(int, box);
        QFETCH(qreal, scale);
        const auto view = BoxedView(BoxAt(box));
        const QImage image = Drawn(*view, scale);
        const QSize room = BoxAt(box).Size;
        QCOMPARE(image.size(), QSize(qCeil(room.width() * scale), qCeil(room.height() * scale)));
        QCOMPARE(image.deviceIndependentSize(), QSizeF(image.size()) / scale);
    }

    // Nothing is painted under a symbol: the window shows around it.
    void cornersAreTransparent_data() { AddBoxRows({1, 2}); }
    void cornersAreTransparent() {
        QFETCH(int, box);
        QFETCH(qreal, scale);
        const auto view = BoxedView(BoxAt(box));
        const QImage image = Drawn(*view, scale);
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
            QCOMPARE(qAlpha(image.pixel(corner)), 0);
        }
    }

    // White glyphs and nothing else: black ink from an unset colour, a stray colour or a painted
    // background fails.
    void formulasAreWhiteInk_data() { AddBoxRows({1, 2}); }
    void formulasAreWhiteInk() {
        QFETCH(int, box);
        QFETCH(qreal, scale);
        const auto view = BoxedView(BoxAt(box));
        const QImage image = Drawn(*view, scale);
        // Unhinted outlines of the smallest symbols barely reach full white at scale 1, so ink
        // counts from half coverage, and the brightest pixel shows that the ink is white.
        int ink = 0;
        int brightest = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                QVERIFY2(
                    IsWhiteInk(pixel),
                    qPrintable(
                        QStringLiteral("(%1,%2) is %3").arg(x).arg(y).arg(QColor(pixel).name())));
                ink += qAlpha(pixel) >= 128 ? 1 : 0;
                brightest = std::max(brightest, qAlpha(pixel));
            }
        }
        QVERIFY2(ink >= 10 * scale * scale, qPrintable(QStringLiteral("%1 ink pixels").arg(ink)));
        QVERIFY2(brightest >= 230, qPrintable(QStringLiteral("most opaque %1").arg(brightest)));
    }

    // Neighbouring symbols show letters of one size: each at its row's type size, centred in
    // its room, smaller only where the room is too small for it, and then by little (Latin
    // Modern is a little wider than the face the rooms were measured for: the widest formulas
    // are set at 88 %).
    void lettersHaveOneSizePerRow_data() {
        QTest::addColumn<int>("box");
        for (int i = 0; i < int(SymbolBoxes().size()); ++i)
            QTest::newRow(Term(TSymbol{std::string(BoxAt(i).Tex)}).Written) << i;
    }
    void lettersHaveOneSizePerRow() {
        QFETCH(int, box);
        const TSymbolBox& symbol = BoxAt(box);
        const QRectF room(QPointF(0, 0), QSizeF(symbol.Size));
        const qreal rowSize = SymbolTypeSize(RowKindOf(symbol.Tex));
        const auto view = BoxedView(symbol);
        const std::optional<TFormulaPlace> place = view->place();
        QVERIFY(place);
        const QRectF& drawing = place->Drawing;
        const QString at = QStringLiteral("%1 px per em, type size %2, %3x%4 in %5x%6")
                               .arg(place->TypeSize)
                               .arg(rowSize)
                               .arg(drawing.width())
                               .arg(drawing.height())
                               .arg(room.width())
                               .arg(room.height());
        QVERIFY2(place->TypeSize <= rowSize, qPrintable(at));
        QVERIFY2(place->TypeSize >= 0.85 * rowSize, qPrintable(at));
        if (place->TypeSize < rowSize) {
            QVERIFY2(drawing.width() >= room.width() - 1 || drawing.height() >= room.height() - 1,
                     qPrintable(at + QStringLiteral(": made smaller than it needs")));
        }
        // Centred to the nearest whole pixel, and inside the room but for what that rounding
        // moves.
        QVERIFY2(room.adjusted(-0.5, -0.5, 0.5, 0.5).contains(drawing), qPrintable(at));
        QVERIFY2(qAbs(drawing.center().x() - room.center().x()) <= 0.5, qPrintable(at));
        QVERIFY2(qAbs(drawing.center().y() - room.center().y()) <= 0.5, qPrintable(at));
    }

    // Run at several screen scales (see CMakeLists.txt): on a 2x screen a symbol is drawn for
    // 2x, pixel for pixel, as it is drawn into an image of that scale, rather than a 1x drawing
    // blown up; a room larger than the symbol's own centres it. Around and under the glyphs the
    // window's teal shows.
    void showsTheSymbolSharpOnTheWindow_data() {
        QTest::addColumn<QString>("tex");
        QTest::addColumn<QSize>("room");
        QTest::newRow("formula in a larger room")
            << QString::fromUtf8(R"(\lambda = \frac{1}{T_\mathrm{S}})") << QSize(70, 60);
        QTest::newRow("symbol") << QString::fromUtf8(R"(T_\mathrm{S})") << QSize(25, 20);
    }
    void showsTheSymbolSharpOnTheWindow() {
        QFETCH(QString, tex);
        QFETCH(QSize, room);
        QWidget window;
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(kWindowTeal));
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        window.resize(room + QSize(20, 20));
        auto* view = new TFormulaView(tex.toStdString(), kFormulaTypeSize, room, &window);
        view->move(10, 10);
        const QImage shown =
            window.grab(view->geometry()).toImage().convertToFormat(QImage::Format_RGB32);

        // Drawn onto the teal: glyphs blend into an opaque ground otherwise than into a
        // see-through one, so a drawing made apart and laid on the window would differ at the
        // glyphs' edges.
        const qreal dpr = view->devicePixelRatioF();
        QImage expected(shown.size(), QImage::Format_RGB32);
        expected.setDevicePixelRatio(dpr);
        expected.fill(QColor(kWindowTeal));
        view->render(&expected, QPoint(), QRegion(), QWidget::DrawChildren);

        QCOMPARE(shown.devicePixelRatio(), dpr);
        QCOMPARE(shown.deviceIndependentSize().toSize(), room);
        int differing = 0;
        int worst = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb a = shown.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                        std::abs(qBlue(a) - qBlue(b))});
                differing += d > 0;
                worst = std::max(worst, d);
            }
        QVERIFY2(worst == 0, qPrintable(QStringLiteral("%1 pixels differ, by up to %2")
                                            .arg(differing)
                                            .arg(worst)));
    }
};

QTEST_MAIN(TSymbolBoxesTest)
#include "symbol_boxes_test.moc"
