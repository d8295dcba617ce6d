#include "engine/tex/tex_break.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace drill {
namespace {

struct TBreakCase {
    const char* name;
    const char* tex;
    std::optional<TTexLines> lines;
};

void PrintTo(const TBreakCase& c, std::ostream* os) { *os << c.name; }

class BreakBeforeLastEqualsTest : public ::testing::TestWithParam<TBreakCase> {};

TEST_P(BreakBeforeLastEqualsTest, BreaksOnlyAChainOutsideBraces) {
    const TBreakCase& c = GetParam();
    EXPECT_EQ(BreakBeforeLastEquals(c.tex), c.lines);
}

const TBreakCase kCases[] = {
    {"chain_of_three", R"(\lambda_S = 190 \cdot 2 \cdot 10^{-8} + 100 = 2{,}0038 \cdot 10^{-3})",
     TTexLines{R"(\lambda_S = 190 \cdot 2 \cdot 10^{-8} + 100)", R"(= 2{,}0038 \cdot 10^{-3})"}},
    {"before_the_last_of_four", "a = b = c = d", TTexLines{"a = b = c", "= d"}},
    {"one_equals_stays_whole", R"(R_0 = \sqrt[14]{0{,}85})", std::nullopt},
    {"equals_in_braces_do_not_count", R"(x = \frac{a = b}{c})", std::nullopt},
    {"escaped_brace_opens_nothing", R"(a = \{ b = c)", TTexLines{R"(a = \{ b)", "= c"}},
    {"no_equals", R"(\lambda \cdot T_S)", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Table, BreakBeforeLastEqualsTest, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

struct TLeftSideCase {
    const char* name;
    const char* tex;
    std::optional<std::string> left;
};

class LeftOfFirstEqualsTest : public ::testing::TestWithParam<TLeftSideCase> {};

TEST_P(LeftOfFirstEqualsTest, IsWhatTheFormulaWorksOut) {
    EXPECT_EQ(LeftOfFirstEquals(GetParam().tex), GetParam().left);
}

const TLeftSideCase kLeftSides[] = {
    {"of_a_chain", R"(T_S = \frac{1}{\lambda} = 2000)", "T_S"},
    {"equals_in_braces_are_inside", R"(x_{a = b} = c)", "x_{a = b}"},
    {"no_equals", R"(\lambda \cdot T_S)", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Table, LeftOfFirstEqualsTest, ::testing::ValuesIn(kLeftSides),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace drill
