#pragma once

#include "engine/exercise.h"

namespace drill {

inline constexpr int kExerciseCount = 6;

// A fresh copy of task `number` (1..kExerciseCount).
TExercise MakeExercise(int number);

}  // namespace drill
