#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/exercise.h"

namespace drill {

// A result line's name as its caption says it: "Intenzita poruch = " is "Intenzita poruch".
std::string ResultName(const TResultLine& line);

// The quantity result line `line` gives, as TeX: the left side of the worked step that gives it
// ("R_0", "R_\mathrm{S}(1000\,\mathrm{h})"), so that a sheet names the result as the steps
// do. None where no step gives it.
std::optional<std::string> ResultSymbolTex(const TExercise& exercise, std::size_t line);

}  // namespace drill
