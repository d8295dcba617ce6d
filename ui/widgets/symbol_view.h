#pragma once

#include <QString>

#include "engine/exercise.h"

class QWidget;

namespace drill {

// The picture of a symbol or formula at its catalogue size, or a letter composed as the
// pictures are; not placed.
QWidget* MakeSymbolView(QWidget* parent, const TSymbol& symbol, const QString& name);

}  // namespace drill
