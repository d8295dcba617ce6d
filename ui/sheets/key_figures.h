#pragma once

#include "engine/figure.h"
#include "ui/sheets/sheet_page.h"

namespace drill {

class TSheetContext;

// A task's figures in the answer key, each under its heading: the block diagram and the graph
// with the variant's point, drawn by the windows' own figures in their print look, black on
// white and set in the sheets' faces.
void AddKeyFigures(TSheetBlock& block, TSheetContext& context, const TFigures& figures);

}  // namespace drill
