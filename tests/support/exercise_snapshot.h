#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/exercise.h"

namespace drill::test {

// Everything an exercise gives a learner or a later step, one fact a line, as readable text:
// texts, rows with their symbols by TeX, worked steps, results as written in the Czech
// format, mistakes, figures. Values to 12 significant digits: what a computation in another
// order may change lies below them.
std::string Snapshot(const TExercise& exercise);

// FNV-1a, 64 bits, continued from `digest`.
std::uint64_t Digest(std::string_view text, std::uint64_t digest = 0xcbf29ce484222325u);

}  // namespace drill::test
