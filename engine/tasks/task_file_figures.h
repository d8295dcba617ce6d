#pragma once

#include "engine/exercise.h"
#include "engine/tasks/task_file_format.h"
#include "engine/tasks/task_file_pool.h"
#include "engine/tex/formula_value.h"

namespace drill {

// The figures of a task file for one set of given numbers, drawn from the exercise's results
// as written (its patterns set) and from `symbols`, the given numbers and the steps' results by
// name. A name, result or formula that gives no number throws TFillFault at its place.
TFigures FileFigures(const TTaskFile& file, const TGivenValues& values, const TExercise& exercise,
                     const TSymbolValues& symbols);

}  // namespace drill
