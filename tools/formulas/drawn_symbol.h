#pragma once

// A symbol of the course drawn as the windows draw it beside its box, for the tools' sheets:
// in the room of symbol_boxes.h at the type size of the rows it stands in.
#include <QImage>
#include <QPainter>
#include <QtMath>
#include <string>

#include "engine/glossary.h"
#include "ui/formulas/formula_view.h"
#include "ui/formulas/type_sizes.h"
#include "ui/windows/symbol_boxes.h"

namespace drill::tools {

// The rows tell the windows the size; a sheet without rows asks what the symbol is.
inline qreal RowTypeSizeOf(const std::string& tex) {
    return SymbolTypeSize(Term(TSymbol{tex}).Kind == TTermKind::Quantity ? TRowKind::Value
                                                                         : TRowKind::Step);
}

// White glyphs on a transparent ground, box × scale pixels.
inline QImage DrawnSymbol(const std::string& tex, QSize box, qreal scale) {
    TFormulaView view(tex, RowTypeSizeOf(tex), box, nullptr);
    QImage image(qCeil(box.width() * scale), qCeil(box.height() * scale),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

}  // namespace drill::tools
