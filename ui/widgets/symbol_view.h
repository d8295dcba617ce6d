#pragma once

#include <QSize>
#include <QString>
#include <optional>

#include "engine/exercise.h"

class QWidget;

namespace drill {

// A symbol or formula composed from its TeX at `typeSize`: centred in `box` where its place
// gives it one, else in the whole pixels of its glyphs (a letter, a teacher's own symbol).
// Not placed.
QWidget* MakeSymbolView(QWidget* parent, const TSymbol& symbol, const QString& name,
                        qreal typeSize, std::optional<QSize> box);

}  // namespace drill
