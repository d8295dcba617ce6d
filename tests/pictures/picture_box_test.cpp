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
        QTest::addColumn<TPictureId>("id");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("symbol") << TPictureId::P16
                                << QString::fromUtf8("lambda se rovná jedna lomeno T s");
        QTest::newRow("formula") << TPictureId::P29
                                 << QString::fromUtf8("R od t se rovná e na minus lambda t");
        QTest::newRow("Greek letter") << TPictureId::P14 << QStringLiteral("alfa");
        QTest::newRow("subscript") << TPictureId::P03 << QStringLiteral("R nula");
    }
    void readsAsItsSpokenText() {
        QFETCH(TPictureId, id);
        QFETCH(QString, spoken);
        TPictureBox box(id);
        QCOMPARE(box.accessibleName(), spoken);
        QCOMPARE(box.accessibleDescription(), spoken);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), spoken);
    }

    void sizeHintIsTheCatalogueSize() {
        for (const TPictureInfo& info : PictureCatalogue()) {
            QCOMPARE(TPictureBox(info.Id).sizeHint(), QSize(info.Width, info.Height));
        }
    }

    // The logo's box is 4 px narrower and 6 px taller than the logo; a formula box may be larger.
    void showsThePictureUnscaledOnTheWindow_data() {
        QTest::addColumn<TPictureId>("id");
        QTest::addColumn<QSize>("boxSize");
        QTest::newRow("logo in the main window") << TPictureId::P01 << QSize(177, 81);
        QTest::newRow("formula in a larger box") << TPictureId::P16 << QSize(70, 60);
        QTest::newRow("symbol") << TPictureId::P12 << QSize(25, 20);
    }
    // Run at several screen scales (see CMakeLists.txt): on a 2x screen the box shows the picture
    // drawn for 2x, pixel for pixel, rather than a 1x drawing blown up. The box paints no ground
    // of its own: around and under the glyphs the window's teal shows.
    void showsThePictureUnscaledOnTheWindow() {
        QFETCH(TPictureId, id);
        QFETCH(QSize, boxSize);
        QWidget window;
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(kWindowTeal));
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        window.resize(boxSize + QSize(20, 20));
        auto* box = new TPictureBox(id, &window);
        box->setGeometry(QRect(QPoint(10, 10), boxSize));
        const QImage shown =
            window.grab(box->geometry()).toImage().convertToFormat(QImage::Format_RGB32);

        const qreal dpr = box->devicePixelRatioF();
        QImage expected(shown.size(), QImage::Format_RGB32);
        expected.setDevicePixelRatio(dpr);
        expected.fill(QColor(kWindowTeal));
        QPainter(&expected).drawImage(QPointF(0, 0), RenderPicture(id, dpr));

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
