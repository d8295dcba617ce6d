#pragma once

#include <QSize>
#include <QString>
#include <optional>

#include "engine/exercise.h"

class QWidget;

namespace drill {

// A symbol or formula in the box of its picture (ui/pictures/picture_catalogue.h), or in
// `room` where its place gives it more; a symbol without a picture (a letter, a teacher's own)
// composed as the pictures are, in the whole pixels of its glyphs. Not placed.
QWidget* MakeSymbolView(QWidget* parent, const TSymbol& symbol, const QString& name,
                        std::optional<QSize> room = std::nullopt);

}  // namespace drill
