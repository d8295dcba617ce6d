// Every picture drawn as the windows draw it, composed from its TeX (the logo from its
// recording), at the screen scales the program meets.
#include <QtTest>
#include <algorithm>
#include <cstdlib>

#include "engine/glossary.h"
#include "ui/pictures/picture_catalogue.h"
#include "ui/pictures/picture_render.h"
#include "ui/pictures/type_sizes.h"

using namespace drill;

namespace {

// Rows name a picture by its place: -1 the logo, else the index of a symbol's picture.
constexpr int kLogo = -1;

const TPictureInfo& PictureAt(int picture) {
    return picture == kLogo ? LogoPicture() : SymbolPictures()[std::size_t(picture)];
}

QByteArray PictureName(int picture) {
    if (picture == kLogo) return "logo";
    return QByteArray(Term(TSymbol{std::string(PictureAt(picture).Tex)}).Written);
}

void AddPictureRows(std::initializer_list<qreal> scales, bool withLogo = true) {
    QTest::addColumn<int>("picture");
    QTest::addColumn<qreal>("scale");
    for (int picture = withLogo ? kLogo : 0; picture < int(SymbolPictures().size()); ++picture) {
        for (qreal scale : scales) {
            QTest::addRow("%s@%g", PictureName(picture).constData(), scale) << picture << scale;
        }
    }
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

class TPictureRenderTest : public QObject {
    Q_OBJECT
private slots:
    void drawsAtCatalogueSizeTimesScale_data() { AddPictureRows({1, 1.25, 1.5, 2}); }
    void drawsAtCatalogueSizeTimesScale() {
        QFETCH(int, picture);
        QFETCH(qreal, scale);
        const TPictureInfo& info = PictureAt(picture);
        const QImage image = RenderPicture(info, scale);
        QCOMPARE(image.size(), QSize(qCeil(info.Width * scale), qCeil(info.Height * scale)));
        QCOMPARE(image.devicePixelRatio(), scale);
        QCOMPARE(image.deviceIndependentSize(), QSizeF(image.size()) / scale);
    }

    // Nothing is painted under a picture: the window shows around it.
    void cornersAreTransparent_data() { AddPictureRows({1, 2}); }
    void cornersAreTransparent() {
        QFETCH(int, picture);
        QFETCH(qreal, scale);
        const QImage image = RenderPicture(PictureAt(picture), scale);
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
            QCOMPARE(qAlpha(image.pixel(corner)), 0);
        }
    }

    // White glyphs and nothing else: black ink from an unset colour, a stray colour or a painted
    // background fails.
    // The logo has colours of its own.
    void formulasAreWhiteInk_data() { AddPictureRows({1, 2}, false); }
    void formulasAreWhiteInk() {
        QFETCH(int, picture);
        QFETCH(qreal, scale);
        const QImage image = RenderPicture(PictureAt(picture), scale)
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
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

    // Neighbouring pictures show letters of one size: each at its kind's type size, centred in
    // its box, smaller only where the box is too small for it, and then by little (Latin Modern
    // is a little wider than the face the boxes were measured for: the widest formulas are set
    // at 88 %). Every picture but the logo is a symbol or a formula.
    void lettersHaveOneSizePerKind_data() {
        QTest::addColumn<int>("picture");
        for (int picture = 0; picture < int(SymbolPictures().size()); ++picture)
            QTest::newRow(PictureName(picture).constData()) << picture;
    }
    void lettersHaveOneSizePerKind() {
        QFETCH(int, picture);
        const TPictureInfo& info = PictureAt(picture);
        const QRectF box(0, 0, info.Width, info.Height);
        QVERIFY2(FindTerm(info.Tex), "neither a symbol nor a formula in the glossary");
        const std::optional<qreal> kindSize = TypeSize(info.Tex);
        const std::optional<TFormulaPlace> place = FormulaPlace(info);
        QVERIFY(place);
        const QRectF& drawing = place->Drawing;
        const QString at = QStringLiteral("%1 px per em, type size %2, %3x%4 in %5x%6")
                               .arg(place->TypeSize)
                               .arg(*kindSize)
                               .arg(drawing.width())
                               .arg(drawing.height())
                               .arg(info.Width)
                               .arg(info.Height);
        QVERIFY2(place->TypeSize <= *kindSize, qPrintable(at));
        QVERIFY2(place->TypeSize >= 0.85 * *kindSize, qPrintable(at));
        if (place->TypeSize < *kindSize) {
            QVERIFY2(drawing.width() >= box.width() - 1 || drawing.height() >= box.height() - 1,
                     qPrintable(at + QStringLiteral(": made smaller than it needs")));
        }
        // Centred to the nearest whole pixel, and inside the box but for what that rounding moves.
        QVERIFY2(box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(drawing), qPrintable(at));
        QVERIFY2(qAbs(drawing.center().x() - box.center().x()) <= 0.5, qPrintable(at));
        QVERIFY2(qAbs(drawing.center().y() - box.center().y()) <= 0.5, qPrintable(at));
    }

    void logoIsBlueWhiteAndYellow() {
        const QImage image = RenderPicture(LogoPicture(), 1);
        bool blue = false, white = false, yellow = false;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                blue |= c.blue() > 120 && c.red() < 60 && c.green() < 110;
                white |= c == Qt::white;
                yellow |= c.red() > 230 && c.green() > 190 && c.blue() < 60;
            }
        }
        QVERIFY(blue && white && yellow);
    }
};

// The formulas' face is a QRawFont, which needs a GUI application.
QTEST_MAIN(TPictureRenderTest)
#include "picture_render_test.moc"
