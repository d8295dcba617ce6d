#pragma once

#include "engine/exercise.h"
#include "engine/tasks/variant_order.h"

namespace drill {

// The course's own tasks are 1 to kExerciseCount; the program's other tasks follow them.
inline constexpr int kExerciseCount = 6;

// A fresh copy of compiled-in task `number` with the course's numbers.
TExercise MakeExercise(int number);

// Compiled-in task `number` with the numbers of variant `variant` (kFirstVariant..kLastVariant
// of engine/tasks/variant_order.h): the same exercise for the same pair on every machine.
TExercise MakeVariant(int number, int variant);

// How many sets of numbers the variants of compiled-in task `number` are drawn from: each
// inside the task's ranges, none the course's own. Variants 1 to PoolSize give each set once.
int PoolSize(int number);

}  // namespace drill
