// Numbers the program writes, put into a formula's TeX: what the composer reads and says.
#include "engine/numbers/number_tex.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/numbers/format_result.h"
#include "engine/tex/formula_speech.h"

namespace drill {
namespace {

struct TNumberCase {
    const char* Name;
    double Value;
    const char* Pattern;
    const char* Separator;
    const char* Tex;
    const char* Spoken;  // what a screen reader then says
};

void PrintTo(const TNumberCase& c, std::ostream* os) { *os << c.Name; }

class NumberTexTest : public ::testing::TestWithParam<TNumberCase> {};

TEST_P(NumberTexTest, WritesFormatResultsNumberAsTex) {
    const TNumberCase& c = GetParam();
    const TNumberFormat format{c.Separator};
    const std::string tex = NumberTex(FormatResult(c.Value, c.Pattern, "", format), format);
    EXPECT_EQ(tex, c.Tex);
    EXPECT_EQ(SpeakTex(tex).value_or("(not TeX)"), c.Spoken);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, NumberTexTest,
    ::testing::Values(
        TNumberCase{"DecimalComma", 0.98952, "%4.4f", ",", "0{,}9895", "nula celá devět osm devět pět"},
        TNumberCase{"DecimalPoint", 0.98952, "%4.4f", ".", "0.9895", "nula celá devět osm devět pět"},
        TNumberCase{"WholeNumber", 500, "%.0f", ",", "500", "pět set"},
        TNumberCase{"BlanksOfTheWidthDropped", 2.5, "%8.1f", ",", "2{,}5", "dvě celé pět"},
        TNumberCase{"Negative", -12.5, "%.1f", ",", "-12{,}5", "minus dvanáct celých pět"},
        TNumberCase{"SeparatorWithoutAGlyphAsComma", 0.5, "%.1f", "\u066B", "0{,}5", "nula celá pět"},
        TNumberCase{"HugeInPowerOfTen", 1.5e20, "%.2f", ",", "1{,}5 \\cdot 10^{20}",
                    "jedna celá pět krát deset na dvacátou"}),
    [](const auto& row) { return std::string(row.param.Name); });

struct TPowerCase {
    const char* Name;
    double Value;
    const char* Pattern;
    const char* Separator;
    const char* Tex;
};

void PrintTo(const TPowerCase& c, std::ostream* os) { *os << c.Name; }

class PowerOfTenTexTest : public ::testing::TestWithParam<TPowerCase> {};

TEST_P(PowerOfTenTexTest, WritesAFactorTimesAPowerOfTen) {
    const TPowerCase& c = GetParam();
    const std::string tex = PowerOfTenTex(c.Value, c.Pattern, TNumberFormat{c.Separator});
    EXPECT_EQ(tex, c.Tex);
    EXPECT_TRUE(SpeakTex(tex)) << tex;
}

INSTANTIATE_TEST_SUITE_P(
    Powers, PowerOfTenTexTest,
    ::testing::Values(TPowerCase{"WholeFactor", 4e-5, "%.0f", ",", "4 \\cdot 10^{-5}"},
                      TPowerCase{"FactorOfOneLeftOut", 1e-6, "%.0f", ",", "10^{-6}"},
                      TPowerCase{"DecimalComma", 2.5e-4, "%.1f", ",", "2{,}5 \\cdot 10^{-4}"},
                      TPowerCase{"DecimalPoint", 2.5e-4, "%.1f", ".", "2.5 \\cdot 10^{-4}"},
                      TPowerCase{"PositivePower", 3e4, "%.0f", ",", "3 \\cdot 10^{4}"},
                      TPowerCase{"FactorRoundingToTen", 9.96e-3, "%.1f", ",",
                                 "1{,}0 \\cdot 10^{-2}"}),
    [](const auto& row) { return std::string(row.param.Name); });

}  // namespace
}  // namespace drill
