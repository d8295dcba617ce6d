#include "engine/answers/result_check.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/numbers/unit_words.h"

namespace drill {
namespace {

using enum TResultVerdict;
constexpr TQuantityKind kProbability = TQuantityKind::Probability;
constexpr TQuantityKind kOther = TQuantityKind::Other;

struct JudgeCase {
    const char* name;
    TQuantityKind kind;
    double exact;
    const char* typed;
    TResultVerdict verdict;
    int neededDigits = 0;
};

void PrintTo(const JudgeCase& c, std::ostream* os) { *os << c.name; }

class JudgeResultTest : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(JudgeResultTest, Judges) {
    const JudgeCase& c = GetParam();
    // Hours for every other quantity: the unit only has to be readable.
    const TUnit unit = c.kind == kProbability ? TUnit::None : TUnit::Hours;
    const TResultJudgement judgement =
        JudgeResult(ReadTypedNumber(c.typed, UnitWordsFor(unit)), c.exact, c.kind);
    EXPECT_EQ(judgement.Verdict, c.verdict);
    if (c.verdict == TooFewDigits) {
        EXPECT_EQ(judgement.NeededDigits, c.neededDigits);
    }
}

const JudgeCase kCases[] = {
    // A probability: ±0,0001.
    {"probability_rounded", kProbability, 0.98952, "0,9895", Accepted},
    {"probability_upper_edge", kProbability, 0.98952, "0,98962", Accepted},
    {"probability_lower_edge", kProbability, 0.98952, "0,98942", Accepted},
    {"probability_above_edge", kProbability, 0.98952, "0,98963", Nearly},
    {"probability_below_edge", kProbability, 0.98952, "0,98941", Nearly},
    {"probability_in_percent", kProbability, 0.98952, "98,95 %", Accepted},
    {"probability_two_decimals", kProbability, 0.98952, "0,99", TooFewDigits, 4},
    {"probability_three_decimals", kProbability, 0.98952, "0,990", TooFewDigits, 4},
    {"probability_rounded_to_one", kProbability, 0.98952, "1", TooFewDigits, 4},
    {"probability_cut_not_rounded", kProbability, 0.98952, "0,98", Wrong},
    {"probability_negative", kProbability, 0.98952, "-0,9895", Wrong},
    {"probability_unreadable", kProbability, 0.98952, "0,98,95", Unreadable},
    // 1 − R = 0,01 exactly: still ±0,0001.
    {"complement_of_one_percent_upper_edge", kProbability, 0.99, "0,9901", Accepted},
    // 1 − R = 0,009: ±0,00009.
    {"complement_below_one_percent_edge", kProbability, 0.991, "0,99109", Accepted},
    {"complement_below_one_percent_beyond", kProbability, 0.991, "0,9911", Nearly},
    // 1 − R = 0,00124: ±0,0000124, which four decimals cannot meet.
    {"small_complement_upper_edge", kProbability, 0.99876, "0,9987724", Accepted},
    {"small_complement_above_edge", kProbability, 0.99876, "0,9987726", Nearly},
    {"small_complement_inside_absolute_rule", kProbability, 0.99876, "0,99886", Nearly},
    {"small_complement_four_decimals", kProbability, 0.99876, "0,9988", TooFewDigits, 5},
    {"small_complement_five_decimals", kProbability, 0.99876, "0,99876", Accepted},
    // F = 0,00124 is held as 1 − R is.
    {"small_probability_upper_edge", kProbability, 0.00124, "0,0012524", Accepted},
    {"small_probability_above_edge", kProbability, 0.00124, "0,0012526", Nearly},
    {"small_probability_rounded_to_zero", kProbability, 0.00124, "0", TooFewDigits, 5},
    // Every other quantity: 0,1 %.
    {"hours_exact", kOther, 10205.5, "10205,5 h", Accepted},
    {"hours_upper_edge", kOther, 2000, "2002", Accepted},
    {"hours_above_edge", kOther, 2000, "2002,01", Nearly},
    {"hours_lower_edge", kOther, 2000, "1998", Accepted},
    {"hours_below_edge", kOther, 2000, "1997,99", Nearly},
    {"hours_rounded_to_hundreds_inside_is_too_few", kOther, 10205.5, "10 200", TooFewDigits, 4},
    {"hours_rounded_to_thousands", kOther, 10205.5, "10 000", TooFewDigits, 4},
    {"hours_off_by_a_unit", kOther, 10205.5, "11 000", Wrong},
    {"rate_four_digits", kOther, 1.81818e-4, "1,818e-4", Accepted},
    {"rate_three_digits", kOther, 1.81818e-4, "1,82·10^-4", TooFewDigits, 4},
    {"rate_two_digits", kOther, 1.81818e-4, "0,00018", TooFewDigits, 4},
    {"rate_zero_has_no_digit", kOther, 1.81818e-4, "0", Wrong},
    {"rate_three_digits_inside", kOther, 2.4412e-5, "2,44e-5", TooFewDigits, 4},
    {"rate_far_wrong_rounding", kOther, 1.81818e-4, "1,7e-4", Wrong},
    // Fewer digits are enough where they are the exact value.
    {"hours_exact_with_two_digits", kOther, 250, "250", Accepted},
    {"probability_exact_with_one_decimal", kProbability, 0.5, "0,5", Accepted},
    {"probability_one_decimal_not_exact", kProbability, 0.50004, "0,5", TooFewDigits, 4},
    // Just outside: a rate, a time, a density within 1 %, a probability within 0,001.
    {"time_rounded_intermediate", kOther, 4745.0, "4738,4", Nearly},
    {"time_just_within_one_percent", kOther, 2000, "2019,9", Nearly},
    {"time_beyond_one_percent", kOther, 2000, "2020,1", Wrong},
    {"probability_just_within_nearly", kProbability, 0.98952, "0,99052", Nearly},
    {"probability_beyond_nearly", kProbability, 0.98952, "0,99053", Wrong},
    // Near 1 the band is narrow and four decimals are too few, however many digits they have.
    {"probability_near_one_needs_decimals", kProbability, 0.999665, "0,9997", TooFewDigits, 6},
    {"rate_wrong_rounding_nearly", kOther, 1.81818e-4, "1,81e-4", Nearly},
};

INSTANTIATE_TEST_SUITE_P(Table, JudgeResultTest, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(TooFewDigitsMessageTest, AsksForDecimalsOfAProbabilityAndDigitsOtherwiseInCzechPlural) {
    EXPECT_EQ(TooFewDigitsMessage(kProbability, 4),
              "Uveďte výsledek přesněji, alespoň na 4 desetinná místa.");
    EXPECT_EQ(TooFewDigitsMessage(kProbability, 5),
              "Uveďte výsledek přesněji, alespoň na 5 desetinných míst.");
    EXPECT_EQ(TooFewDigitsMessage(kOther, 4),
              "Uveďte výsledek přesněji, alespoň na 4 platné číslice.");
    EXPECT_EQ(TooFewDigitsMessage(kOther, 1),
              "Uveďte výsledek přesněji, alespoň na 1 platnou číslici.");
}

// Where the tolerance is nothing, the exact value itself is still accepted: the edges are
// inside.
TEST(JudgeResultAtZeroToleranceTest, AcceptsTheExactValue) {
    const auto judge = [](const char* typed, double exact, TQuantityKind kind) {
        const TUnit unit = kind == kProbability ? TUnit::None : TUnit::Hours;
        return JudgeResult(ReadTypedNumber(typed, UnitWordsFor(unit)), exact, kind).Verdict;
    };
    EXPECT_EQ(judge("0", 0, kOther), Accepted);
    EXPECT_EQ(judge("0", 0, kProbability), Accepted);
    EXPECT_EQ(judge("1", 1, kProbability), Accepted);
}

}  // namespace
}  // namespace drill
