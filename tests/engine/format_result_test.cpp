#include "engine/numbers/format_result.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace drill {
namespace {

struct FormatCase {
    const char* name;
    double value;
    const char* pattern;
    const char* unit;
    const char* separator;
    const char* expected;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class FormatResultTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatResultTest, Writes) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatResult(c.value, c.pattern, c.unit, TNumberFormat{c.separator}), c.expected);
}

const FormatCase kCases[] = {
    {"comma", 0.98952, "%4.4f", " [1]", ",", "0,9895 [1]"},
    {"point", 0.98952, "%4.4f", " [1]", ".", "0.9895 [1]"},
    {"multi_byte_separator", 0.98952, "%4.4f", "", "٫", "0٫9895"},
    {"half_rounds_up_where_printf_rounds_to_even", 0.125, "%4.2f", "", ",", "0,13"},
    {"stored_just_below_half_rounds_down", 2.675, "%1.2f", "", ".", "2.67"},
    {"negative_half_rounds_away_from_zero", -0.125, "%1.2f", "", ".", "-0.13"},
    {"below_half_rounds_down", 0.1249, "%1.2f", "", ".", "0.12"},
    {"carry_into_integer", 9.9996, "%1.3f", "", ".", "10.000"},
    {"negative_rounding_to_zero_has_no_sign", -0.0004, "%4.3f", "", ".", "0.000"},
    {"negative_zero_has_no_sign", -0.0, "%1.2f", "", ".", "0.00"},
    {"negative", -1.5, "%1.1f", "", ".", "-1.5"},
    {"width_pads_in_front", 1.5, "%8.2f", "|", ".", "    1.50|"},
    {"width_counts_characters_not_bytes", 1.5, "%5.2f", "", "٫", " 1٫50"},
    {"width_shorter_than_text", 10205.4986, "%4.2f", " [hodin]", ",", "10205,50 [hodin]"},
    {"no_thousands_grouping", 1234567.0, "%1.0f", "", ",", "1234567"},
    {"zero_decimals_writes_no_separator", 2.5, "%1.0f", "", ",", "3"},
    // No digit of the value is kept: the first dropped one alone decides the rounding.
    {"half_at_the_first_dropped_place", 0.0005, "%1.3f", "", ".", "0.001"},
    {"above_half_at_the_first_dropped_place", 0.56, "%1.0f", "", ".", "1"},
    {"below_half_at_the_first_dropped_place", 0.00049, "%1.3f", "", ".", "0.000"},
    {"many_decimals", 0.000004, "%4.8f", " [1/hodina]", ",", "0,00000400 [1/hodina]"},
    {"unit_with_two_blanks", 4000.0, "%4.5f", "  [hodin]", ",", "4000,00000  [hodin]"},
    {"stored_just_above_half_rounds_up", 0.0000015, "%1.6f", "", ".", "0.000002"},
    {"stored_just_below_half_rounds_to_zero", 0.0000005, "%1.6f", "", ".", "0.000000"},
    {"large_value_below_limit", 123456789012345678.0, "%1.1f", "", ".", "123456789012345680.0"},
    {"general_notation_from_1e18", 1e18, "%1.2f", "", ",", "1E18"},
    {"general_notation_with_mantissa", -2.5e20, "%1.2f", "", ",", "-2,5E20"},
};

INSTANTIATE_TEST_SUITE_P(Table, FormatResultTest, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace drill
