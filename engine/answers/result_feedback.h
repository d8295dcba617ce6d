#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/answers/result_check.h"
#include "engine/numbers/typed_number.h"
#include "engine/answers/typical_mistakes.h"

namespace drill {

// What a window needs to check one typed result.
struct TExpectedResult {
    double Exact = 0;
    TQuantityKind Kind = TQuantityKind::Other;
    std::span<const TUnitWord> Units;
    // The task's own wrong computations; of one as near as a generic one, the task's is named.
    std::span<const TTypicalMistake> Mistakes;
    // A number the field takes, in the regional settings' separator ("0,1234"), and the unit.
    TFieldExample Example;
};

struct TResultFeedback {
    TResultVerdict Verdict = TResultVerdict::Wrong;
    // Empty when accepted; else the reader's message, the request for more digits, the
    // mistake's sentence or kNoMistakeSentence.
    std::string Message;
    // The message as a screen reader says it: words where the written one has notation
    // ("F rovno jedna minus R" for "F = 1 − R").
    std::string SpokenMessage = {};
};

// Reads, judges and explains one typed result; `format` is the regional settings' at the
// check, its separator read beside the comma and the point. Only Wrong counts as a failed check;
// a value nearly right (a rounded intermediate value) asks again with a word on rounding.
TResultFeedback CheckTypedResult(std::string_view typed, const TExpectedResult& expected,
                                 const TNumberFormat& format = {});

}  // namespace drill
