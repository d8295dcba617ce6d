#pragma once

#include <cstdint>

namespace drill {

// The numbers a variant may have.
inline constexpr int kFirstVariant = 1;
inline constexpr int kLastVariant = 9999;

// The place in a task's pool of `size` members that variant place `place` (0 for the first
// variant) takes: every `size` consecutive places pass each member once, and each further
// round of them passes the pool in another order. Integer arithmetic only: the same on every
// machine, whoever builds the pool (the C++ tasks or a task file).
std::uint64_t VariantPlace(std::uint64_t size, std::uint64_t place);

}  // namespace drill
