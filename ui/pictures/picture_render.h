#pragma once

#include <QImage>
#include <QRectF>
#include <optional>

#include "ui/pictures/picture_catalogue.h"

namespace drill {

// A catalogue picture drawn: its box × devicePixelRatio, white glyphs on a transparent ground,
// so that it sits on whatever window shows it. Symbols and formulas are composed from their TeX
// (engine/glossary.h); the logo is replayed from its recording.
QImage RenderPicture(const TPictureInfo& info, qreal devicePixelRatio);

// Where a symbol or formula stands in its box: the type size it shows at (its kind's, or just
// small enough to fit a box too small for that), the scale that makes it so, and its composed
// box there, in logical pixels from the box's corner, centred with its baseline on a whole
// pixel. None for the logo.
struct TFormulaPlace {
    qreal TypeSize;
    qreal Scale;  // 1, or less where the box is too small
    QRectF Drawing;
};
std::optional<TFormulaPlace> FormulaPlace(const TPictureInfo& info);

}  // namespace drill
