// The logo as the main window shows it: from its recording, at its box's size from the
// top-left, clipped, on its window, at the screen scales the program meets.
#include "ui/pictures/logo_view.h"

#include <QAccessible>
#include <QPainter>
#include <QtTest>

#include "ui/look/look.h"

using namespace drill;

class TLogoViewTest : public QObject {
    Q_OBJECT
private slots:
    void readsAsItsSpokenText() {
        const QString spoken = QString::fromUtf8("logo, tři bloky zapojené za sebou");
        TLogoView logo;
        QCOMPARE(logo.accessibleName(), spoken);
        QCOMPARE(logo.accessibleDescription(), spoken);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&logo);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), spoken);
    }

    void sizeHintIsItsBox() { QCOMPARE(TLogoView().sizeHint(), kLogoBox); }

    void drawsAtItsBoxTimesScale_data() {
        QTest::addColumn<qreal>("scale");
        for (qreal scale : {1.0, 1.25, 1.5, 2.0}) QTest::addRow("@%g", scale) << scale;
    }
    void drawsAtItsBoxTimesScale() {
        QFETCH(qreal, scale);
        const QImage image = RenderLogo(scale);
        QCOMPARE(image.size(),
                 QSize(qCeil(kLogoBox.width() * scale), qCeil(kLogoBox.height() * scale)));
        QCOMPARE(image.devicePixelRatio(), scale);
        QCOMPARE(image.deviceIndependentSize(), QSizeF(image.size()) / scale);
    }

    // Nothing is painted under the logo: the window shows around it.
    void cornersAreTransparent_data() {
        QTest::addColumn<qreal>("scale");
        for (qreal scale : {1.0, 2.0}) QTest::addRow("@%g", scale) << scale;
    }
    void cornersAreTransparent() {
        QFETCH(qreal, scale);
        const QImage image = RenderLogo(scale);
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
            QCOMPARE(qAlpha(image.pixel(corner)), 0);
        }
    }

    void logoIsBlueWhiteAndYellow() {
        const QImage image = RenderLogo(1);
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

    // The main window's box is 4 px narrower and 6 px taller than the logo's. Run at several
    // screen scales (see CMakeLists.txt): on a 2x screen the box shows the logo drawn for 2x,
    // pixel for pixel, rather than a 1x drawing blown up. The view paints no ground of its own:
    // around and under the logo the window's teal shows.
    void showsTheLogoUnscaledOnTheWindow() {
        const QSize boxSize(177, 81);
        QWidget window;
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(kWindowTeal));
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        window.resize(boxSize + QSize(20, 20));
        auto* logo = new TLogoView(&window);
        logo->setGeometry(QRect(QPoint(10, 10), boxSize));
        const QImage shown =
            window.grab(logo->geometry()).toImage().convertToFormat(QImage::Format_RGB32);

        const qreal dpr = logo->devicePixelRatioF();
        QImage expected(shown.size(), QImage::Format_RGB32);
        expected.setDevicePixelRatio(dpr);
        expected.fill(QColor(kWindowTeal));
        QPainter(&expected).drawImage(QPointF(0, 0), RenderLogo(dpr));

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

QTEST_MAIN(TLogoViewTest)
#include "logo_view_test.moc"
