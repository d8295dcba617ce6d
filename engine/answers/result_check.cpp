#include "engine/answers/result_check.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace drill {

namespace {

constexpr double kProbabilityTolerance = 1e-4;
// Below this the small side of a probability (1 − R, or F itself) is also held to kSmallShare.
constexpr double kSmallSide = 0.01;
constexpr double kSmallShare = 0.01;
constexpr double kRelativeTolerance = 1e-3;
// Four significant digits are off by at most 0,05 % (at a leading digit 1), inside 0,1 %.
constexpr int kSignificantDigitsNeeded = 4;
// A decimal typed exactly on an edge ("0,9896" for 0,9895 + 0,0001) is a double a few units
// in the last place away from it; the edge stays inside.
constexpr double kEdgeSlack = 1e-9;
constexpr int kMostDecimals = 20;
// What a rounded intermediate value gives, as the learner is told so.
constexpr double kNearlyShare = 0.01;
constexpr double kNearlyProbability = 1e-3;
// A typed decimal that is the exact result is a double within a few units in the last place.
constexpr double kExactSlack = 1e-12;

std::string PluralDigits(int n, const char* one, const char* few, const char* many) {
    char buffer[16];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, n);
    std::string text(buffer, written.ptr);
    text += ' ';
    text += n == 1 ? one : n >= 2 && n <= 4 ? few : many;
    return text;
}

}  // namespace

double ResultTolerance(double exact, TQuantityKind kind) {
    if (kind == TQuantityKind::Other) return kRelativeTolerance * std::fabs(exact);
    const double smallSide = std::min(exact, 1.0 - exact);
    if (smallSide >= 0 && smallSide < kSmallSide)
        return std::min(kProbabilityTolerance, kSmallShare * smallSide);
    return kProbabilityTolerance;
}

bool NearlyExact(double value, double exact, TQuantityKind kind) {
    const double nearly =
        kind == TQuantityKind::Probability ? kNearlyProbability : kNearlyShare * std::fabs(exact);
    return std::fabs(value - exact) <= nearly * (1 + kEdgeSlack);
}

bool WithinTolerance(double value, double exact, TQuantityKind kind) {
    return std::fabs(value - exact) <= ResultTolerance(exact, kind) * (1 + kEdgeSlack);
}

int NeededDigits(double exact, TQuantityKind kind) {
    if (kind == TQuantityKind::Other) return kSignificantDigitsNeeded;
    // The fewest decimals whose rounding error, half the last place, stays inside.
    const double tolerance = ResultTolerance(exact, kind) * (1 + kEdgeSlack);
    int decimals = 0;
    for (double halfPlace = 0.5; halfPlace > tolerance && decimals < kMostDecimals; halfPlace /= 10)
        ++decimals;
    return decimals;
}

TResultJudgement JudgeResult(const TTypedNumber& typed, double exact, TQuantityKind kind) {
    if (!typed.Read()) return {TResultVerdict::Unreadable};
    if (std::fabs(typed.Value - exact) <= kExactSlack * std::fabs(exact))
        return {TResultVerdict::Accepted};
    const int needed = NeededDigits(exact, kind);
    // A value without a significant digit ("0" for 0,000004 1/h) says nothing of the
    // computation; a probability rounded to 0 or 1 does.
    const bool fewer = kind == TQuantityKind::Probability
                           ? typed.Decimals < needed
                           : typed.SignificantDigits >= 1 && typed.SignificantDigits < needed;
    // One rule for every value: fewer digits than it needs are never enough, even where they
    // happen to fall within what is accepted.
    if (WithinTolerance(typed.Value, exact, kind))
        return fewer ? TResultJudgement{TResultVerdict::TooFewDigits, needed}
                     : TResultJudgement{TResultVerdict::Accepted};
    const double halfPlace = 0.5 * std::pow(10.0, -typed.Decimals);
    const bool rounding = std::fabs(typed.Value - exact) <= halfPlace * (1 + kEdgeSlack);
    if (fewer && rounding) return {TResultVerdict::TooFewDigits, needed};
    if (NearlyExact(typed.Value, exact, kind)) return {TResultVerdict::Nearly};
    return {TResultVerdict::Wrong};
}

std::string TooFewDigitsMessage(TQuantityKind kind, int neededDigits) {
    return "Uveďte výsledek přesněji, alespoň na " +
           (kind == TQuantityKind::Probability
                ? PluralDigits(neededDigits, "desetinné místo", "desetinná místa",
                               "desetinných míst")
                : PluralDigits(neededDigits, "platnou číslici", "platné číslice",
                               "platných číslic")) +
           ".";
}

}  // namespace drill
