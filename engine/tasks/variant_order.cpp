#include "engine/tasks/variant_order.h"

#include <numeric>

namespace drill {

namespace {

// A fraction of one in 32 bits: round r's ((r + 1) · weight) mod 2³², the multiples of the
// golden ratio's weight spread evenly over (0; 1) whatever the round.
std::uint64_t RoundFraction(std::uint64_t round, std::uint32_t weight) {
    return static_cast<std::uint32_t>((round + 1) * weight);
}

constexpr std::uint32_t kGoldenWeight = 0x9E3779B9u;  // 2³² / φ
constexpr std::uint32_t kOffsetWeight = 0x85EBCA6Bu;  // any other odd weight

// Place `index` of round `round` in a pool of `size`: (a · index + b) mod size, a coprime to
// the size so that every round passes every member once. The step a lies between a quarter and
// three quarters of the pool, so that neighbouring variants are far apart in it, and both a
// and b change from round to round.
std::uint64_t Permuted(std::uint64_t size, std::uint64_t round, std::uint64_t index) {
    std::uint64_t step = size / 4 + ((size / 2) * RoundFraction(round, kGoldenWeight) >> 32);
    while (std::gcd(step, size) != 1) ++step;
    const std::uint64_t offset = size * RoundFraction(round, kOffsetWeight) >> 32;
    return (step % size * index + offset) % size;
}

}  // namespace

std::uint64_t VariantPlace(std::uint64_t size, std::uint64_t place) {
    return Permuted(size, place / size, place % size);
}

}  // namespace drill
