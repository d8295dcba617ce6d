#pragma once

#include <QtGlobal>
#include <string_view>

#include "engine/glossary.h"

namespace drill {

// Letters of neighbouring pictures have one size: every symbol is set at one type size and
// every formula at another, in pixels per em of the formula face. A formula whose box is too
// small for it at that size is set just small enough to fit.
inline constexpr qreal kSymbolTypeSize = 14;
inline constexpr qreal kFormulaTypeSize = 15.5;
// The worked solution sets both its formula columns, each step's general formula and the same
// formula with the task's numbers put in, at one type size of their own, outside any box.
inline constexpr qreal kWorkedTypeSize = 18;

// A symbol's type size, by what the glossary says it is: a quantity's symbol or a formula.
qreal TypeSize(std::string_view tex);

}  // namespace drill
