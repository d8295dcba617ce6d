#pragma once

#include <string_view>

#include "ui/formulas/formula_layout.h"

namespace drill {

// A formula's TeX parsed and laid out at `pixelSize`, once per text and size for the program's
// run: windows open again and again with the same formulas. A TeX outside the composer's
// subset gives an empty formula (and a warning); formula_layout_test holds every TeX of the
// data to compose.
const TComposedFormula& ComposedTex(std::string_view tex, qreal pixelSize);

// The whole pixels a composed formula stands in, and where its baseline's left end goes in
// them: on a whole pixel, so that a window's formulas line up and their bars stay sharp.
QSize FormulaPixels(const TComposedFormula& formula);
QPointF FormulaOrigin(const TComposedFormula& formula);

}  // namespace drill
