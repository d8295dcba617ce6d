#pragma once

#include <string>
#include <string_view>

#include "engine/numbers/typed_number.h"

namespace drill {

// How closely a typed result must meet the exact one: a teacher's rule for a calculator's
// result, which allows intermediate values rounded as the course rounds them.
enum class TQuantityKind {
    // R, F, α: within ±0,0001, and near 0 or 1 (the smaller of p and 1 − p below 0,01) also
    // within ±1 % of that small side, since ±0,0001 would be most of it.
    Probability,
    // λ, T_S, T_α, t, f: within 0,1 %.
    Other,
};

enum class TResultVerdict {
    Accepted,
    // Fewer digits than the rule needs, and a right rounding of the exact value or within
    // what is accepted ("0,99" for 0,9895, "2,44e-5" for 2,4412e-5): the learner is asked for
    // more digits, and the check does not count as failed. A value that is the exact result
    // ("250", "0,5") is accepted with whatever digits it has.
    TooFewDigits,
    // Just outside what is accepted: most likely a rounded intermediate value. Asked again
    // with a word on rounding, and not counted as a failed check.
    Nearly,
    Wrong,
    Unreadable,  // no number: the reader's message says why
};

struct TResultJudgement {
    TResultVerdict Verdict = TResultVerdict::Wrong;
    // With TooFewDigits: the digits the rule needs, decimals for a probability and
    // significant digits otherwise.
    int NeededDigits = 0;
};

// The rule the window states once above the result fields.
inline constexpr std::string_view kPrecisionRule = "Výsledky zadávejte aspoň na 4 platné číslice.";

// The largest distance from `exact` that is accepted.
double ResultTolerance(double exact, TQuantityKind kind);

// Whether `value` is nearly `exact`: a rate, a time or a density within 1 % of it, a
// probability within 0,001.
bool NearlyExact(double value, double exact, TQuantityKind kind);

// Whether `value` is accepted as `exact`; the edges are inside.
bool WithinTolerance(double value, double exact, TQuantityKind kind);

// The digits a result needs so that its right rounding is always accepted: decimals for a
// probability (4, more near 0 or 1), significant digits otherwise (4).
int NeededDigits(double exact, TQuantityKind kind);

TResultJudgement JudgeResult(const TTypedNumber& typed, double exact, TQuantityKind kind);

// "Uveďte výsledek přesněji, alespoň na 4 platné číslice." or, for a probability, "… na
// 4 desetinná místa.", with the number's Czech plural.
std::string TooFewDigitsMessage(TQuantityKind kind, int neededDigits);

}  // namespace drill
