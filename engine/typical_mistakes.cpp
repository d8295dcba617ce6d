#include "engine/typical_mistakes.h"

#include <cmath>

namespace drill {

namespace {

constexpr int kPowersOff = 9;

}  // namespace

std::vector<TTypicalMistake> PowerOfTenMistakes(double exact) {
    std::vector<TTypicalMistake> mistakes;
    for (int k = 1; k <= kPowersOff; ++k) {
        const double factor = std::pow(10.0, k);
        mistakes.push_back({exact * factor, kPowerOfTenSentence});
        mistakes.push_back({exact / factor, kPowerOfTenSentence});
    }
    return mistakes;
}

std::vector<TTypicalMistake> GenericMistakes(double exact, TQuantityKind kind) {
    std::vector<TTypicalMistake> mistakes;
    if (kind == TQuantityKind::Probability) mistakes.push_back({1 - exact, kComplementSentence});
    if (exact != 0) mistakes.push_back({1 / exact, kReciprocalSentence});
    const auto powers = PowerOfTenMistakes(exact);
    mistakes.insert(mistakes.end(), powers.begin(), powers.end());
    return mistakes;
}

std::optional<std::string_view> MatchMistake(double value,
                                             std::span<const TTypicalMistake> mistakes,
                                             TQuantityKind kind) {
    for (const TTypicalMistake& mistake : mistakes) {
        if (!std::isfinite(mistake.Value)) continue;
        const bool probability = mistake.Value >= 0 && mistake.Value <= 1;
        const TQuantityKind rule =
            kind == TQuantityKind::Probability && !probability ? TQuantityKind::Other : kind;
        if (WithinTolerance(value, mistake.Value, rule)) return mistake.Sentence;
    }
    return std::nullopt;
}

}  // namespace drill
