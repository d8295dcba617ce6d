/*
 * Checks which verdict and sentence a typed result gets, above all which typical mistake is
 * recognised. The constants at the top hold exact results of two tasks and the values that
 * task-specific mistakes would produce; a table row joins them with a typed text, and the test
 * passes both to CheckTypedResult. A last test calls PowerOfTenMistakes and MatchMistake directly
 * to find the limits of the power-of-ten list.
 */
#include "engine/typical_mistakes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "engine/result_feedback.h"
#include "engine/unit_words.h"

namespace drill {
namespace {

// Task 1: a system of ten equal elements, R_S = 0,9; each element's R is the tenth root.
const double kElementExact = std::pow(0.9, 0.1);
// The mistaken value is 9, while the exact one is about 0,98952.
const std::vector<TTypicalMistake> kElementMistakes{{0.9 * 10, kProductInsteadOfRootSentence}};
// Task 4: λ = 1/250 000 h, and the time 96 % survive, t = −ln 0,96 / λ.
const double kRateExact = 1 / 250000.0;
const std::vector<TTypicalMistake> kRateMistakes{{250000, kHoursInsteadOfRateSentence}};
const double kTimeExact = -std::log(0.96) / kRateExact;
// The common logarithm gives about 4432,19 and the undivided natural one about 0,04082, against
// the exact 10205,5 h. The table expects 4432,3 to match the first, so the comparison has to
// tolerate a small difference.
const std::vector<TTypicalMistake> kTimeMistakes{
    {-std::log10(0.96) / kRateExact, kCommonLogarithmSentence},
    {-std::log(0.96), kRateInsteadOfHoursSentence}};

struct FeedbackCase {
    const char* name;
    double exact;
    TQuantityKind kind;
    TUnit unit;
    const std::vector<TTypicalMistake>* mistakes;
    const char* typed;
    TResultVerdict verdict;
    std::string_view message;
};

void PrintTo(const FeedbackCase& c, std::ostream* os) { *os << c.name; }

class CheckTypedResultTest : public ::testing::TestWithParam<FeedbackCase> {};

TEST_P(CheckTypedResultTest, NamesTheMistake) {
    const FeedbackCase& c = GetParam();
    // Example is the same for all rows, which is why the message for the unreadable 1/2 ends with
    // 0,6703 although the exact value is another.
    const TExpectedResult expected{.Exact = c.exact,
                                   .Kind = c.kind,
                                   .Units = UnitWordsFor(c.unit),
                                   .Mistakes = *c.mistakes,
                                   .Example = "0,6703"};
    const TResultFeedback feedback = CheckTypedResult(c.typed, expected);
    EXPECT_EQ(feedback.Verdict, c.verdict);
    EXPECT_EQ(feedback.Message, c.message);
}

using enum TResultVerdict;
constexpr TQuantityKind kProbability = TQuantityKind::Probability;
constexpr TQuantityKind kOther = TQuantityKind::Other;

// Where two explanations fit, the task's own must win: 250 000 is both the listed mistake for the
// rate and its reciprocal. The complement and the reciprocal of a probability are in no list here:
// 0,0105 is 1 − 0,98952 and 1,0106 is 1 / 0,98952. The text 0,99 is the exact value rounded too
// far, so it asks for digits instead of being wrong. The rows copy the exact values, so those must
// stay defined above.
const FeedbackCase kCases[] = {
    {"product_instead_of_root", kElementExact, kProbability, TUnit::None, &kElementMistakes, "9",
     Wrong, kProductInsteadOfRootSentence},
    {"complement", kElementExact, kProbability, TUnit::None, &kElementMistakes, "0,0105", Wrong,
     kComplementSentence},
    {"reciprocal_of_probability", kElementExact, kProbability, TUnit::None, &kElementMistakes,
     "1,0106", Wrong, kReciprocalSentence},
    {"percent_without_sign", kElementExact, kProbability, TUnit::None, &kElementMistakes, "98,95",
     Wrong, kPowerOfTenSentence},
    {"hours_instead_of_rate_named_before_reciprocal", kRateExact, kOther, TUnit::PerHour,
     &kRateMistakes, "250 000", Wrong, kHoursInsteadOfRateSentence},
    {"rate_power_of_ten_off", kRateExact, kOther, TUnit::PerHour, &kRateMistakes, "4e-5", Wrong,
     kPowerOfTenSentence},
    {"rate_three_powers_off", kRateExact, kOther, TUnit::PerHour, &kRateMistakes, "4·10⁻⁹ 1/h",
     Wrong, kPowerOfTenSentence},
    {"common_logarithm", kTimeExact, kOther, TUnit::Hours, &kTimeMistakes, "4432,3 h", Wrong,
     kCommonLogarithmSentence},
    {"rate_instead_of_hours", kTimeExact, kOther, TUnit::Hours, &kTimeMistakes, "0,04082", Wrong,
     kRateInsteadOfHoursSentence},
    {"hours_in_thousands", kTimeExact, kOther, TUnit::Hours, &kTimeMistakes, "10,2055", Wrong,
     kPowerOfTenSentence},
    {"no_known_mistake", kTimeExact, kOther, TUnit::Hours, &kTimeMistakes, "12 000", Wrong,
     kNoMistakeSentence},
    {"accepted_has_no_message", kTimeExact, kOther, TUnit::Hours, &kTimeMistakes, "10 205,5 h",
     Accepted, ""},
    {"too_few_digits_is_asked_for", kElementExact, kProbability, TUnit::None, &kElementMistakes,
     "0,99", TooFewDigits, "Uveďte výsledek přesněji, alespoň na 4 desetinná místa."},
    {"unreadable_says_why", kElementExact, kProbability, TUnit::None, &kElementMistakes, "1/2",
     Unreadable, "Program výrazy nepočítá. Zadejte číslo, např. 0,6703."},
};

INSTANTIATE_TEST_SUITE_P(Table, CheckTypedResultTest, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(PowerOfTenMistakesTest, OffersEveryPowerUpAndDownButNotTheExactValue) {
    const auto mistakes = PowerOfTenMistakes(4e-6);
    // Seen from the exact 4e-6, these lie 9 powers down, 1 down, 1 up and 9 up.
    for (const double off : {4e-15, 4e-7, 4e-5, 4e3}) {
        const auto match = MatchMistake(off, mistakes, TQuantityKind::Other);
        ASSERT_TRUE(match) << off;
        EXPECT_EQ(*match, kPowerOfTenSentence);
    }
    // The factor 10⁰ must not be offered, or the right value itself would match as a mistake.
    // 4e-16 lies 10 powers down, one beyond the end of the list.
    EXPECT_FALSE(MatchMistake(4e-6, mistakes, TQuantityKind::Other));
    EXPECT_FALSE(MatchMistake(4e-16, mistakes, TQuantityKind::Other));
}

}  // namespace
}  // namespace drill
