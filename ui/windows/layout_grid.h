#pragma once

#include "engine/exercise.h"
#include "ui/windows/exercise_layout.h"

namespace drill {

// A layout for a task without a hand-made one (a teacher's own), on the course windows' grid:
// the value rows' boxes at kValueBoxX and the course's row pitch, each step row under its
// caption with its formulas spaced by their widths as a shuffled step row is, the results
// under the rows with the buttons beside them. Sized for the exercise's rows, results and
// task text, with the symbols and formulas at their natural sizes.
TExerciseLayout MakeLayout(const TExercise& exercise);

// The layout of `exercise`'s window: its task's hand-made one if the course has it, else one
// made by MakeLayout.
TExerciseLayout WindowLayout(const TExercise& exercise);

}  // namespace drill
