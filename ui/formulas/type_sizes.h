#pragma once

#include <QtGlobal>

namespace drill {

// Letters of neighbouring symbols have one size: every quantity's symbol beside a value box is
// set at one type size and every formula beside a step box at another, in pixels per em of
// the formula face; the window chooses by the row. A formula whose box is too small for it at
// that size is set just small enough to fit.
inline constexpr qreal kSymbolTypeSize = 14;
inline constexpr qreal kFormulaTypeSize = 15.5;
// The worked solution sets both its formula columns, each step's general formula and the same
// formula with the task's numbers put in, at one type size of their own, outside any box.
inline constexpr qreal kWorkedTypeSize = 18;

}  // namespace drill
