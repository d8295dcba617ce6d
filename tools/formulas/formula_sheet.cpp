// Writes every formula of the data twice on one PNG: the recording the windows draw today and
// the same TeX composed by the program's own typesetter, each at screen scale 1 and 2 (the
// scale-2 drawings pixel for pixel, so twice as large), labelled with the picture's name. On
// standard output a table compares their inked widths and heights.
//
//   formula_sheet <output.png>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/glossary.h"
#include "engine/tex_parser.h"
#include "support/data_formulas.h"
#include "ui/formulas/formula_layout.h"
#include "ui/look/look.h"
#include "ui/pictures/picture_recordings.h"

namespace {

constexpr int kGap = 12;
constexpr int kLabelWidth = 64;
// The type sizes the recordings were made at (tools/pictures/type_sizes.h).
constexpr qreal kSymbolSize = 14;
constexpr qreal kFormulaSize = 15.5;
constexpr qreal kWorkedSize = 18;

QImage DrawRecording(const QString& name, qreal scale) {
    const QPicture& picture = drill::Recording(name);
    const QRect box = picture.boundingRect();
    QImage image(qCeil(box.width() * scale), qCeil(box.height() * scale), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.drawPicture(0, 0, picture);
    return image;
}

QImage DrawComposed(const drill::TComposedFormula& formula, qreal scale) {
    constexpr int kMargin = 2;
    const QRectF box = formula.box();
    QImage image(qCeil((box.width() + 2 * kMargin) * scale), qCeil((box.height() + 2 * kMargin) * scale),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    // The baseline on a whole pixel, as a window's layout puts it.
    formula.paint(painter, QPointF(kMargin, kMargin + std::ceil(formula.Ascent)), Qt::white);
    return image;
}

// The bounding box of the pixels with any ink.
QRect Inked(const QImage& image) {
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) < 24) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

struct TRow {
    QString Label;
    std::vector<QImage> Images;  // recording and composed at scale 1, then both at scale 2
};

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: formula_sheet <output.png>\n", stderr);
        return 2;
    }
    std::vector<TRow> rows;
    std::printf("%-6s %10s %10s %7s %10s %10s %7s\n", "name", "rec. w", "comp. w", "ratio", "rec. h", "comp. h",
                "ratio");
    for (const auto& formula : drill::test::DataFormulas()) {
        const QString name = QString::fromStdString(formula.Name);
        qreal size = kWorkedSize;
        if (name.startsWith('P')) {
            const auto id = static_cast<drill::TPictureId>(name.mid(1).toInt());
            size = drill::FindTerm(id)->Kind == drill::TTermKind::Quantity ? kSymbolSize : kFormulaSize;
        }
        const drill::TParsedFormula parsed = drill::ParseTex(formula.Tex);
        if (parsed.Error) {
            std::fprintf(stderr, "%s: %s\n", formula.Name.c_str(), parsed.Error->Describe().c_str());
            return 1;
        }
        const drill::TComposedFormula composed = drill::ComposeFormula(parsed.Root, size);
        TRow row{name, {}};
        for (qreal scale : {1.0, 2.0}) {
            row.Images.push_back(DrawRecording(name, scale));
            row.Images.push_back(DrawComposed(composed, scale));
        }
        // Measured at scale 2, where a pixel of anti-aliasing matters less.
        const QRect recorded = Inked(row.Images[2]), made = Inked(row.Images[3]);
        std::printf("%-6s %10.1f %10.1f %7.2f %10.1f %10.1f %7.2f\n", formula.Name.c_str(), recorded.width() / 2.0,
                    made.width() / 2.0, made.width() / std::max(1.0, 1.0 * recorded.width()), recorded.height() / 2.0,
                    made.height() / 2.0, made.height() / std::max(1.0, 1.0 * recorded.height()));
        rows.push_back(std::move(row));
    }

    std::vector<int> columnWidth(4, 0);
    int height = kGap;
    for (const TRow& row : rows) {
        int rowHeight = 20;
        for (std::size_t i = 0; i < 4; ++i) {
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
        for (std::size_t i = 0; i < 4; ++i) {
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
