#pragma once

#include <QStringList>

#include "engine/exercise.h"
#include "ui/sheets/sheet_page.h"

namespace drill {

class TSheetContext;

// A task's text as paragraphs, its words as the exercise window shows them; blanks a line must
// not end at (after "s", in "250 000", before "hodin") are non-breaking.
QStringList TaskParagraphs(const TExercise& exercise);

// A task on a student's sheet: "Zadání 2", its text, room to work, and each result asked for
// by its name and symbol, with a line to write it on and its unit.
TSheetBlock TaskBlock(TSheetContext& context, const TExercise& exercise);

}  // namespace drill
