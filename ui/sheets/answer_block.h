#pragma once

#include "engine/exercise.h"
#include "ui/sheets/sheet_page.h"

namespace drill {

class TSheetContext;

// A task in the answer key: "Zadání 2", the given numbers by their symbols, the worked steps
// with the variant's numbers put in and their values, and each result as the exercise window
// accepts it, with its unit, and its figures.
TSheetBlock AnswerBlock(TSheetContext& context, const TExercise& exercise);

}  // namespace drill
