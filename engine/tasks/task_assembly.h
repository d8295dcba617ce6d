#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/exercise.h"

namespace drill {

// What every task shares however its data is written, in C++ or in a task file.

inline constexpr const char* kRightMark = "SPRÁVNĚ";

// "1. krok": the caption of step row `index` (0 the first).
std::string StepCaption(std::size_t index);

// A task's text is written once for both windows that show it. '\n' ends a line of the
// exercise window; the selection window runs those lines together (a blank between them unless
// one is there already) and ends its own lines at '|' instead, keeping the blank before it.
inline constexpr char kExerciseLineEnd = '\n';
inline constexpr char kSelectionLineEnd = '|';

// The exercise with its TaskText and SelectionText from `text`.
TExercise WithText(const std::string& text, TExercise exercise);

// Each step row learns which of its formulas are the right ones of the task's other steps: a
// tick on one is a formula the task uses, only in another step.
std::vector<TChoiceRow> StepsKnowingEachOther(std::vector<TChoiceRow> rows);

// A variant's result is written with four significant digits, a whole number whole (4746
// hours, not 4746,611), and a probability (a result without a unit, in these tasks) with four
// decimals, or four significant digits of 1 − R where R is that near one: each as the learner
// may type it, which the check accepts.
std::string VariantPattern(const TResultLine& line);

// The exercise as task `number` of the course with the numbers of variant `variant` (0 the
// course's own): its steps know each other, and a variant's results are written its way.
TExercise Finished(TExercise exercise, int number, int variant);

}  // namespace drill
