// The TeX of the task data and what the composer makes of it: every formula reads, and TeX
// outside the subset is refused at its place.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/tex/formula_tree.h"
#include "engine/tex/tex_parser.h"
#include "support/data_formulas.h"

namespace drill {
namespace {

TEST(TexParserTest, EveryFormulaOfTheDataComposes) {
    const auto formulas = test::DataFormulas();
    // The glossary's six letters and 29 other symbols, and the steps' formulas.
    EXPECT_EQ(formulas.size(), 6u + 29u + 13u);
    for (const auto& formula : formulas) {
        const TParsedFormula parsed = ParseTex(formula.Tex);
        EXPECT_FALSE(parsed.Error)
            << formula.Name << " " << formula.Tex << ": " << parsed.Error->Describe();
        EXPECT_FALSE(parsed.Root.Children.empty()) << formula.Name;
    }
}

struct TMalformed {
    const char* Name;
    const char* Tex;
    std::size_t Offset;
    const char* Expected;  // a part of what the error says was expected
};

class MalformedTexTest : public ::testing::TestWithParam<TMalformed> {};

TEST_P(MalformedTexTest, IsRefusedAtItsPlace) {
    const TParsedFormula parsed = ParseTex(GetParam().Tex);
    ASSERT_TRUE(parsed.Error);
    EXPECT_EQ(parsed.Error->Offset, GetParam().Offset) << parsed.Error->Describe();
    EXPECT_NE(parsed.Error->Expected.find(GetParam().Expected), std::string::npos)
        << parsed.Error->Describe();
    EXPECT_TRUE(parsed.Root.Children.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, MalformedTexTest,
    ::testing::Values(
        TMalformed{"FractionWithoutDenominator", R"(\frac{1})", 8, "jmenovatel \\frac"},
        TMalformed{"SuperscriptWithoutArgument", "x^", 2, "horní index za „^“"},
        TMalformed{"SubscriptOfNothing", "_1", 0, "dolní index patří"},
        TMalformed{"TwoSuperscripts", "x^2^3", 3, "jediný horní index"},
        TMalformed{"UnknownCommand", R"(a + \sin x)", 4, "ne \\sin"},
        TMalformed{"UnclosedBrace", R"(\frac{1}{t)", 10, "„}“ k „{“ na 9. znaku"},
        TMalformed{"StrayClosingBrace", "a}", 1, "konec vzorce"},
        TMalformed{"UnclosedParenthesis", "R(t", 3, "„)“ k „(“ na 2. znaku"},
        TMalformed{"MismatchedBrackets", "(t]", 2, "„)“ k „(“ na 1. znaku"},
        TMalformed{"UnclosedRootDegree", R"(\sqrt[N{x})", 10,
                   "„]“ za stupněm odmocniny na 6. znaku"},
        TMalformed{"RightWithoutLeft", R"(x \right))", 2, "konec vzorce"},
        TMalformed{"LeftWithoutRight", R"(\left(x)", 7, "„\\right)“"},
        TMalformed{"BackslashAtTheEnd", "x\\", 1, "název příkazu"},
        TMalformed{"LetterOutsideAscii", "λ = 1", 0, "písmeno bez diakritiky"},
        TMalformed{"SpaceAsScript", R"(x^\,)", 2, "horní index za „^“"},
        TMalformed{"DeepNesting",
                   "{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{x}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}",
                   31, "úrovní vnoření"}),
    [](const auto& row) { return std::string(row.param.Name); });

// The tree carries what layout and speech need: code points, classes, the number whole.
TEST(TexParserTest, ReadsLettersNumbersAndScriptsIntoTheirNodes) {
    const TParsedFormula parsed = ParseTex(R"(\lambda_S = 30 \cdot 10^{-6} + 0{,}25\ \mathrm{h})");
    ASSERT_FALSE(parsed.Error);
    const auto& row = parsed.Root.Children;
    ASSERT_EQ(row.size(), 9u);
    EXPECT_EQ(row[0].Kind, TFormulaKind::Scripts);
    EXPECT_EQ(row[0].Children[0].CodePoint, U'\U0001D706');              // italic λ
    EXPECT_EQ(row[0].Children[1].Children[0].CodePoint, U'\U0001D446');  // italic S
    EXPECT_EQ(row[1].Class, TAtomClass::Rel);
    EXPECT_EQ(row[2].Text, "30");
    EXPECT_EQ(row[3].CodePoint, U'\u22C5');
    EXPECT_EQ(row[4].Children[0].Text, "10");
    EXPECT_EQ(row[4].Children[2].Children[0].CodePoint, U'\u2212');
    EXPECT_EQ(row[6].Text, "0,25");
    EXPECT_EQ(row[7].Kind, TFormulaKind::Space);
    EXPECT_EQ(row[8].Children[0].Children[0].CodePoint, U'h');  // upright, not U+210E
    EXPECT_EQ(ParseTex("h").Root.Children[0].CodePoint, U'\u210E');
    EXPECT_EQ(ParseTex(R"(250\,000)").Root.Children[0].Text, "250\u2009000");
}

// Both logarithms are operators of their name, set upright and spaced as \ln is.
TEST(TexParserTest, ReadsBothLogarithmsAsOperators) {
    for (const char* name : {"ln", "log"}) {
        const TParsedFormula parsed = ParseTex(std::string("\\") + name + " x");
        ASSERT_FALSE(parsed.Error) << name;
        ASSERT_EQ(parsed.Root.Children.size(), 2u);
        EXPECT_EQ(parsed.Root.Children[0].Kind, TFormulaKind::Operator);
        EXPECT_EQ(parsed.Root.Children[0].Text, name);
        EXPECT_EQ(parsed.Root.Children[0].Class, TAtomClass::Op);
    }
}

struct TSpacing {
    const char* Name;
    const char* Tex;
    std::vector<int> Spaces;  // mu before each atom of the top row
};

class RowSpacesTest : public ::testing::TestWithParam<TSpacing> {};

TEST_P(RowSpacesTest, FollowTheAtomClasses) {
    const TParsedFormula parsed = ParseTex(GetParam().Tex);
    ASSERT_FALSE(parsed.Error);
    EXPECT_EQ(RowSpaces(parsed.Root.Children, false), GetParam().Spaces);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RowSpacesTest,
    ::testing::Values(TSpacing{"RelationAndBinaryOperator", "a = b + c", {0, 5, 5, 4, 4}},
                      TSpacing{"MinusAfterRelationIsASign", "a = -b", {0, 5, 5, 0}},
                      TSpacing{"MinusAtTheStartIsASign", "-b", {0, 0}},
                      TSpacing{"OperatorBeforeALetter", R"(\ln x)", {0, 3}},
                      TSpacing{"OperatorBeforeABracket", R"(\ln(x))", {0, 0}},
                      TSpacing{"FractionIsOrdinary", R"(a \cdot \frac{1}{t})", {0, 4, 4}},
                      TSpacing{"MinusBeforeAFractionIsASign", R"(-\frac{1}{t})", {0, 0}},
                      TSpacing{"FractionBeforeALetter", R"(\frac{1}{t} x)", {0, 0}},
                      TSpacing{"CommaIsPunctuation", "a, b", {0, 0, 3}},
                      // The space after the relation is no atom: the relation keeps its thick
                      // space before the fraction, which gets no space of an ordinary atom's.
                      TSpacing{"ExplicitSpaceIsNoAtom", R"(a = \,\frac{1}{2})", {0, 5, 0, 5}}),
    [](const auto& row) { return std::string(row.param.Name); });

struct TExplicitSpace {
    const char* Name;
    const char* Tex;  // the space between two letters
    int Width;        // mu
};

void PrintTo(const TExplicitSpace& c, std::ostream* os) { *os << c.Name; }

class ExplicitSpaceTest : public ::testing::TestWithParam<TExplicitSpace> {};

TEST_P(ExplicitSpaceTest, IsAsWideAsInTex) {
    const TParsedFormula parsed = ParseTex(GetParam().Tex);
    ASSERT_FALSE(parsed.Error) << parsed.Error->Describe();
    const auto& row = parsed.Root.Children;
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(row[1].Kind, TFormulaKind::Space);
    EXPECT_EQ(row[1].Width, GetParam().Width);
}

INSTANTIATE_TEST_SUITE_P(Table, ExplicitSpaceTest,
                         ::testing::Values(TExplicitSpace{"Thin", R"(a\,b)", 3},
                                           TExplicitSpace{"Medium", R"(a\:b)", 4},
                                           TExplicitSpace{"Thick", R"(a\;b)", 5},
                                           TExplicitSpace{"NegativeThin", R"(a\!b)", -3},
                                           TExplicitSpace{"ControlSpace", R"(a\ b)", 6},
                                           TExplicitSpace{"Quad", R"(a\quad b)", 18}),
                         [](const auto& row) { return std::string(row.param.Name); });

}  // namespace
}  // namespace drill
