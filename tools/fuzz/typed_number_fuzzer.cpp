// libFuzzer target: whatever bytes a learner's field holds, reading and judging them ends in a
// number or an error of a kind, and never in a crash, a sanitizer report or a number that is
// not finite. tools/fuzz.sh builds and runs it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/answers/result_feedback.h"
#include "engine/numbers/typed_number.h"
#include "engine/numbers/unit_words.h"

namespace {

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace drill;
    const std::string_view typed(reinterpret_cast<const char*>(data), size);
    for (const TUnit unit : {TUnit::None, TUnit::Hours, TUnit::PerHour}) {
        // The Arabic separator has two bytes, one of them a trail byte like the others'.
        const TTypedNumber read =
            ReadTypedNumber(typed, UnitWordsFor(unit), TNumberFormat{"\u066B"});
        if (read.Read()) {
            Require(std::isfinite(read.Value));
            Require(read.SignificantDigits >= 0);
        } else {
            Require(!TypedNumberMessage(read.Error, {"0,6703"}).Written.empty());
        }
    }
    // The whole check, near 1 where the tolerance is narrowest and on hours.
    const TExpectedResult probability{.Exact = 0.99876,
                                      .Kind = TQuantityKind::Probability,
                                      .Units = UnitWordsFor(TUnit::None),
                                      .Example = {"0,9988"}};
    const TExpectedResult hours{.Exact = 10205.5,
                                .Kind = TQuantityKind::Other,
                                .Units = UnitWordsFor(TUnit::Hours),
                                .Example = {"10205,5", {}, "h"}};
    for (const TExpectedResult* expected : {&probability, &hours}) {
        const TResultFeedback feedback = CheckTypedResult(typed, *expected);
        Require((feedback.Verdict == TResultVerdict::Accepted) == feedback.Message.empty());
    }
    return 0;
}
