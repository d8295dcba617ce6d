// The program's icon at the sizes icon themes ask for: the whole logo, square and unstretched.
#include "ui/pictures/program_icon.h"

#include <QtTest>

#include "ui/pictures/logo_view.h"

using namespace drill;

namespace {

// The logo's tile as the logo draws it: its colour, its height, and a point of bare tile
// between the input dot and the first block.
constexpr QRgb kTileBlue = qRgb(0x1d, 0x4f, 0x91);
constexpr qreal kTileHeight = 73;
constexpr QPointF kBareTile{22, 30};

bool IsOpaque(QRgb pixel) { return qAlpha(pixel) > 127; }

bool IsNear(QRgb pixel, QRgb expected) {
    return qAbs(qRed(pixel) - qRed(expected)) <= 8 && qAbs(qGreen(pixel) - qGreen(expected)) <= 8 &&
           qAbs(qBlue(pixel) - qBlue(expected)) <= 8 && qAlpha(pixel) == 255;
}

}  // namespace

class TProgramIconTest : public QObject {
    Q_OBJECT
private slots:
    void logoCentredOnTransparentSquare_data() {
        QTest::addColumn<int>("side");
        for (int side : {48, 64, 128, 256}) QTest::addRow("%d px", side) << side;
    }
    void logoCentredOnTransparentSquare() {
        QFETCH(int, side);
        const QSize logo = kLogoBox;
        const qreal scale = qreal(side) / qMax(logo.width(), logo.height());
        const qreal logoTop = (side - logo.height() * scale) / 2;
        const QImage icon = RenderProgramIcon(side).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon.size(), QSize(side, side));
        QVERIFY(!IsOpaque(icon.pixel(side / 2, 0)));
        QVERIFY(!IsOpaque(icon.pixel(side / 2, side - 1)));
        const QPoint bare(int(kBareTile.x() * scale), int(logoTop + kBareTile.y() * scale));
        QVERIFY(IsNear(icon.pixel(bare), kTileBlue));

        int top = 0;
        while (top < side && !IsOpaque(icon.pixel(side / 10, top))) ++top;
        int bottom = side - 1;
        while (bottom > top && !IsOpaque(icon.pixel(side / 10, bottom))) --bottom;
        const int tileHeight = bottom - top + 1;
        QVERIFY2(qAbs(tileHeight - kTileHeight * scale) <= 1.5,
                 qPrintable(QStringLiteral("tile %1 px high").arg(tileHeight)));
        QVERIFY2(qAbs(top - (side - 1 - bottom)) <= 1, "tile not centred");
    }

    void iconDrawsAnySizeAsked() {
        const QIcon icon = ProgramIcon();
        QVERIFY(!icon.isNull());
        for (int side : {16, 32, 96}) {
            const QImage drawn = icon.pixmap(side, side).toImage();
            QCOMPARE(drawn.size(), QSize(side, side));
            QCOMPARE(drawn.convertToFormat(QImage::Format_ARGB32),
                     RenderProgramIcon(side).convertToFormat(QImage::Format_ARGB32));
        }
    }
};

QTEST_MAIN(TProgramIconTest)
#include "program_icon_test.moc"
