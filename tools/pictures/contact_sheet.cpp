// Writes the logo and every symbol of the course at screen scale 1 and 2 on one PNG, labelled, for a
// person to compare with the course material. The scale-2 drawing is shown pixel for pixel, so
// it appears twice as large and shows whether it is really twice as sharp.
//
//   picture_contact_sheet <output.png>
#include <QFont>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "ui/look/look.h"
#include "tools/formulas/drawn_symbol.h"
#include "ui/pictures/logo_view.h"

namespace {

constexpr int kColumns = 2;
constexpr int kGap = 12;
constexpr int kLabelWidth = 44;

struct TCell {
    QString Label;
    QImage AtOne;
    QImage AtTwo;  // device pixels, drawn unscaled

    int Width() const { return kLabelWidth + AtOne.width() + kGap + AtTwo.width(); }
    int Height() const { return std::max(AtTwo.height(), 20); }
};

std::vector<TCell> DrawAll() {
    std::vector<TCell> cells;
    QImage logoAtTwo = drill::RenderLogo(2);
    logoAtTwo.setDevicePixelRatio(1);
    cells.push_back({QStringLiteral("logo"), drill::RenderLogo(1), logoAtTwo});
    for (const drill::TSymbolBox& box : drill::SymbolBoxes()) {
        const std::string tex(box.Tex);
        QImage atTwo = drill::tools::DrawnSymbol(tex, box.Size, 2);
        atTwo.setDevicePixelRatio(1);
        cells.push_back({QString::fromUtf8(drill::Term(drill::TSymbol{tex}).Written),
                         drill::tools::DrawnSymbol(tex, box.Size, 1), atTwo});
    }
    return cells;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: picture_contact_sheet <output.png>\n", stderr);
        return 2;
    }
    const std::vector<TCell> cells = DrawAll();

    const auto rows = static_cast<int>((cells.size() + kColumns - 1) / kColumns);
    std::vector<int> rowHeight(static_cast<std::size_t>(rows), 0);
    int columnWidth = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        int& height = rowHeight[i / kColumns];
        height = std::max(height, cells[i].Height());
        columnWidth = std::max(columnWidth, cells[i].Width());
    }
    int sheetHeight = kGap;
    for (int height : rowHeight) sheetHeight += height + kGap;

    QImage sheet(kGap + kColumns * (columnWidth + kGap), sheetHeight, QImage::Format_RGB32);
    sheet.fill(QColor(236, 236, 236));
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);

    int y = kGap;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const TCell& cell = cells[i];
        const int x = kGap + static_cast<int>(i % kColumns) * (columnWidth + kGap);
        painter.setPen(Qt::black);
        painter.drawText(x, y + 14, cell.Label);
        // On the window's teal, and framed by it, as the windows show them.
        const QRect atOne(x + kLabelWidth, y, cell.AtOne.width(), cell.AtOne.height());
        const QRect atTwo(atOne.right() + 1 + kGap, y, cell.AtTwo.width(), cell.AtTwo.height());
        painter.fillRect(atOne, QColor(drill::kWindowTeal));
        painter.fillRect(atTwo, QColor(drill::kWindowTeal));
        painter.drawImage(atOne.topLeft(), cell.AtOne);
        painter.drawImage(atTwo.topLeft(), cell.AtTwo);
        if (i % kColumns == kColumns - 1 || i + 1 == cells.size()) {
            y += rowHeight[i / kColumns] + kGap;
        }
    }
    painter.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
