#pragma once

#include <string>

#include "engine/exercise.h"

namespace drill {

// Symbols as the eye reads them ("T_S") or as a screen reader should say them ("T s").
enum class TNotation { Written, Spoken };

// Why a row marked "ŠPATNĚ" is wrong, in one or a few Czech sentences that speak only of what
// was ticked at the last check and of what the row asks for, never of the right box. Empty
// for a row that is not marked wrong.
std::string ExplainWrongRow(const TChoiceRow& row, TNotation notation = TNotation::Written);

inline constexpr const char* kNothingTicked = "Není zaškrtnuta žádná možnost.";

}  // namespace drill
