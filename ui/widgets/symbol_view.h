#pragma once

#include <QString>

#include "engine/exercise.h"

class QWidget;

namespace drill {

// The picture of a symbol or formula at its catalogue size, or a white letter label; not placed.
QWidget* MakeSymbolView(QWidget* parent, const TSymbol& symbol, const QString& name);

}  // namespace drill
