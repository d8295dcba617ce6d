#pragma once

#include <string>

#include "engine/exercise.h"
#include "engine/glossary.h"

namespace drill {

// Why a row marked "ŠPATNĚ" is wrong, in Czech sentences that grow with the row's failed checks
// in this opening. After the first, they speak only of what was ticked at the last check (what
// a symbol is and its unit, what a formula gives and when it holds), the same for that symbol
// in every row; a row whose ticked symbol is a valid second reading says so in one sentence
// more, and so does a step row whose ticked formula is right in another step of a task whose
// steps stand alone (without saying which). From the second on, a hint follows with what the
// row asks for. Empty for a row that is not marked wrong.
std::string ExplainWrongRow(const TChoiceRow& row, TNotation notation = TNotation::Written);

inline constexpr const char* kNothingTicked = "Není zaškrtnuta žádná možnost.";
inline constexpr const char* kHintLead = "Nápověda: ";
inline constexpr const char* kOtherStep = "Tento vztah se v příkladu použije, ale v jiném kroku.";

}  // namespace drill
