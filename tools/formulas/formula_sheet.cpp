// Writes every formula of the data on one PNG as the windows draw it: a symbol in its room
// beside a box, a worked step's formula in the whole pixels around it at the worked solution's type
// size, each at screen scale 1 and 2 (the scale-2 drawing pixel for pixel, so twice as large),
// labelled with its name. On standard output a table gives each one's type size, composed size
// and box.
//
//   formula_sheet <output.png>
#include <QFont>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/tex/tex_parser.h"
#include "support/data_formulas.h"
#include "ui/formulas/composed_tex.h"
#include "ui/look/look.h"
#include "tools/formulas/drawn_symbol.h"
#include "ui/formulas/type_sizes.h"

namespace {

constexpr int kGap = 12;
constexpr int kLabelWidth = 64;

// A worked step's formula as TFormulaView paints it.
QImage DrawWorked(const drill::TComposedFormula& formula, qreal scale) {
    const QSize pixels = drill::FormulaPixels(formula);
    QImage image(qCeil(pixels.width() * scale), qCeil(pixels.height() * scale),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    formula.paint(painter, drill::FormulaOrigin(formula), Qt::white);
    return image;
}

struct TRow {
    QString Label;
    std::vector<QImage> Images;  // at scale 1 and 2, each shown pixel for pixel
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: formula_sheet <output.png>\n", stderr);
        return 2;
    }
    std::vector<TRow> rows;
    std::printf("%-6s %6s %16s %10s\n", "name", "size", "composed w x h", "box");
    for (const auto& formula : drill::test::DataFormulas()) {
        const QString name = QString::fromStdString(formula.Name);
        const drill::TParsedFormula parsed = drill::ParseTex(formula.Tex);
        if (parsed.Error) {
            std::fprintf(stderr, "%s: %s\n", formula.Name.c_str(),
                         parsed.Error->Describe().c_str());
            return 1;
        }
        TRow row{name, {}};
        if (const std::optional<QSize> box = drill::SymbolBox(formula.Tex)) {
            const qreal typeSize = drill::tools::RowTypeSizeOf(formula.Tex);
            const drill::TFormulaPlace place =
                drill::FormulaPlace(drill::ComposedTex(formula.Tex, typeSize), typeSize, *box);
            std::printf("%-6s %6.2f %7.1f x %6.1f %4d x %3d\n", formula.Name.c_str(),
                        place.TypeSize, place.Drawing.width(), place.Drawing.height(), box->width(),
                        box->height());
            for (qreal scale : {1.0, 2.0}) row.Images.push_back(drill::tools::DrawnSymbol(formula.Tex, *box, scale));
        } else {
            const auto& composed = drill::ComposedTex(formula.Tex, drill::kWorkedTypeSize);
            const QSize pixels = drill::FormulaPixels(composed);
            std::printf("%-6s %6.2f %7.1f x %6.1f %4d x %3d\n", formula.Name.c_str(),
                        drill::kWorkedTypeSize, composed.Width, composed.box().height(),
                        pixels.width(), pixels.height());
            for (qreal scale : {1.0, 2.0}) row.Images.push_back(DrawWorked(composed, scale));
        }
        for (QImage& image : row.Images) image.setDevicePixelRatio(1);
        rows.push_back(std::move(row));
    }

    std::vector<int> columnWidth(2, 0);
    int height = kGap;
    for (const TRow& row : rows) {
        int rowHeight = 20;
        for (std::size_t i = 0; i < 2; ++i) {
            columnWidth[i] = std::max(columnWidth[i], row.Images[i].width());
            rowHeight = std::max(rowHeight, row.Images[i].height());
        }
        height += rowHeight + kGap;
    }
    int width = kGap + kLabelWidth;
    for (int w : columnWidth) width += w + kGap;

    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(236, 236, 236));
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    int y = kGap;
    for (const TRow& row : rows) {
        painter.setPen(Qt::black);
        painter.drawText(kGap, y + 14, row.Label);
        int x = kGap + kLabelWidth;
        int rowHeight = 20;
        for (std::size_t i = 0; i < 2; ++i) {
            const QImage& image = row.Images[i];
            painter.fillRect(QRect(QPoint(x, y), image.size()), QColor(drill::kWindowTeal));
            painter.drawImage(x, y, image);
            x += columnWidth[i] + kGap;
            rowHeight = std::max(rowHeight, image.height());
        }
        y += rowHeight + kGap;
    }
    painter.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
