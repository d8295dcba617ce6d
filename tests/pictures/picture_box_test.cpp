// A picture box as the windows use it: natural size from the top-left, clipped, on its window.
#include "ui/pictures/picture_box.h"

#include <QAccessible>
#include <QPainter>
#include <QtTest>

#include "ui/look/look.h"
#include "ui/pictures/picture_catalogue.h"
#include "ui/pictures/picture_render.h"

using namespace drill;

class TPictureBoxTest : public QObject {
    Q_OBJECT
private slots:
    void readsAsItsSpokenText_data() {
        QTest::addColumn<QString>("tex");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("symbol") << QString::fromUtf8(R"(\lambda = \frac{1}{T_\mathrm{S}})")
                                << QString::fromUtf8("lambda se rovná jedna lomeno T s");
        QTest::newRow("formula") << QString::fromUtf8(R"(R(t) = \mathrm{e}^{-\lambda t})")
                                 << QString::fromUtf8("R od t se rovná e na minus lambda t");
        QTest::newRow("Greek letter") << QString::fromUtf8(R"(\alpha)") << QStringLiteral("alfa");
        QTest::newRow("subscript") << QStringLiteral("R_0") << QStringLiteral("R nula");
    }
    void readsAsItsSpokenText() {
        QFETCH(QString, tex);
        QFETCH(QString, spoken);
        const TPictureInfo* picture = FindPicture(tex.toStdString());
        QVERIFY(picture);
        TPictureBox box(*picture);
        QCOMPARE(box.accessibleName(), spoken);
        QCOMPARE(box.accessibleDescription(), spoken);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), spoken);
    }

    void sizeHintIsTheCatalogueSize() {
        for (const TPictureInfo& info : SymbolPictures())
            QCOMPARE(TPictureBox(info).sizeHint(), QSize(info.Width, info.Height));
        QCOMPARE(TPictureBox(LogoPicture()).sizeHint(), LogoPicture().size());
    }

    // The logo's box is 4 px narrower and 6 px taller than the logo; a formula box may be larger.
    void showsThePictureUnscaledOnTheWindow_data() {
        QTest::addColumn<QString>("tex");  // empty: the logo
        QTest::addColumn<QSize>("boxSize");
        QTest::newRow("logo in the main window") << QString() << QSize(177, 81);
        QTest::newRow("formula in a larger box")
            << QString::fromUtf8(R"(\lambda = \frac{1}{T_\mathrm{S}})") << QSize(70, 60);
        QTest::newRow("symbol") << QString::fromUtf8(R"(T_\mathrm{S})") << QSize(25, 20);
    }
    // Run at several screen scales (see CMakeLists.txt): on a 2x screen the box shows the picture
    // drawn for 2x, pixel for pixel, rather than a 1x drawing blown up. The box paints no ground
    // of its own: around and under the glyphs the window's teal shows.
    void showsThePictureUnscaledOnTheWindow() {
        QFETCH(QString, tex);
        QFETCH(QSize, boxSize);
        const TPictureInfo& info = tex.isEmpty() ? LogoPicture() : *FindPicture(tex.toStdString());
        QWidget window;
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(kWindowTeal));
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        window.resize(boxSize + QSize(20, 20));
        auto* box = new TPictureBox(info, &window);
        box->setGeometry(QRect(QPoint(10, 10), boxSize));
        const QImage shown =
            window.grab(box->geometry()).toImage().convertToFormat(QImage::Format_RGB32);

        const qreal dpr = box->devicePixelRatioF();
        QImage expected(shown.size(), QImage::Format_RGB32);
        expected.setDevicePixelRatio(dpr);
        expected.fill(QColor(kWindowTeal));
        QPainter(&expected).drawImage(QPointF(0, 0), RenderPicture(info, dpr));

        QCOMPARE(shown.devicePixelRatio(), dpr);
        QCOMPARE(shown.deviceIndependentSize().toSize(), boxSize);
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixel(x, y) != expected.pixel(x, y)) {
                    QFAIL(qPrintable(QStringLiteral("(%1,%2) is %3, expected %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(QColor(shown.pixel(x, y)).name(),
                                              QColor(expected.pixel(x, y)).name())));
                }
            }
        }
    }
};

QTEST_MAIN(TPictureBoxTest)
#include "picture_box_test.moc"
