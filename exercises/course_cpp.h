#pragma once

#include "engine/exercise.h"

namespace drill {

// The course's six tasks as they were written in C++ before they became task files: kept only
// until the files are proven to give the same exercises.
TExercise CppExercise(int number);
TExercise CppVariant(int number, int variant);

}  // namespace drill
