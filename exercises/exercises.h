#pragma once

#include "engine/exercise.h"
#include "exercises/task_numbers.h"

namespace drill {

inline constexpr int kExerciseCount = 6;

// A fresh copy of task `number` (1..kExerciseCount) with the course's numbers.
TExercise MakeExercise(int number);

// Task `number` with the numbers of variant `variant` (kFirstVariant..kLastVariant of
// exercises/task_numbers.h): the same exercise for the same pair on every machine.
TExercise MakeVariant(int number, int variant);

// The numbers an exercise made by MakeExercise or MakeVariant was given.
TTaskNumbers NumbersOf(const TExercise& exercise);

}  // namespace drill
