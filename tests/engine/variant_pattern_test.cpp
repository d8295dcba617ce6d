// How many decimals a variant's result is written with: four significant digits, a
// probability four decimals or four significant digits of 1 − R near one, and values where
// the logarithm of the digits has no answer (exactly 1, or 0) written without failing.
#include <gtest/gtest.h>

#include <string>

#include "engine/tasks/task_assembly.h"

namespace drill {
namespace {

struct TPatternCase {
    const char* Name;
    double Value;
    const char* Unit;
    const char* Pattern;  // as the variant writes it
};

class VariantPatternTest : public testing::TestWithParam<TPatternCase> {};

TEST_P(VariantPatternTest, KeepsTheDigitsTheCheckAsksFor) {
    const TPatternCase& c = GetParam();
    TResultLine line;
    line.Compute = [value = c.Value] { return value; };
    line.Pattern = "%4.4f";
    line.Unit = c.Unit;
    EXPECT_EQ(VariantPattern(line), c.Pattern);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VariantPatternTest,
    testing::Values(TPatternCase{"Probability", 0.9771, " [1]", "%4.4f"},
                    // 1 − R = 0,00033: four significant digits of it need seven decimals.
                    TPatternCase{"ProbabilityNearOne", 0.99967, " [1]", "%4.7f"},
                    TPatternCase{"ProbabilityExactlyOne", 1.0, " [1]", "%4.4f"},
                    TPatternCase{"Rate", 0.0002107, " [1/hodina]", "%4.7f"},
                    TPatternCase{"Hours", 4746.61, " [hodin]", "%4.0f"},
                    // 1010 would read as rounded to tens.
                    TPatternCase{"HoursEndingInZero", 1010.3, " [hodin]", "%4.1f"},
                    TPatternCase{"WholeHours", 40000.0, " [hodin]", "%4.0f"},
                    TPatternCase{"Zero", 0.0, " [hodin]", "%4.0f"}),
    [](const testing::TestParamInfo<TPatternCase>& row) { return std::string(row.param.Name); });

}  // namespace
}  // namespace drill
