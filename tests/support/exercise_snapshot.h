#pragma once

// Everything an exercise shows a learner or hands to a later step, written out as text, one
// field a line: two ways of making a task are the same task when their snapshots are equal.
// Symbols are written by their TeX, numbers to 12 significant digits, so that a snapshot
// keeps its meaning however the program comes to represent them.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/exercise.h"

namespace drill::test {

std::string Snapshot(const TExercise& exercise);

// 64-bit FNV-1a, continued from `digest`: one digest over many snapshots.
inline constexpr std::uint64_t kFnvOffset = 14695981039346656037ULL;
std::uint64_t Fnv1a(std::string_view text, std::uint64_t digest = kFnvOffset);

}  // namespace drill::test
