// The value of a formula's TeX: the arithmetic a reader sees in it against values worked out by
// hand, the declared names, the errors at their bytes, and a chain's sides.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/tex/formula_chain.h"
#include "engine/tex/formula_value.h"
#include "engine/tex/symbol_names.h"

namespace drill {
namespace {

// The hand values below are doubles (worked out in Python); the evaluator's long double agrees
// with them to their own precision.
constexpr long double kHandPrecision = 1e-14L;

// The tolerance is relative plus a fixed part. The fixed part keeps it above zero for an expected
// 0 and outweighs the other for values below 1; for 250 the two add up to 2.51e-12. Both numbers
// are narrowed to double first, the precision of the hand values.
void ExpectNear(long double value, long double expected) {
    EXPECT_NEAR(static_cast<double>(value), static_cast<double>(expected),
                static_cast<double>(kHandPrecision * std::fabs(expected) + kHandPrecision));
}

// Quantities of the course's kinds, with values that make the hand values easy to follow.
TSymbolValues CourseSymbols() {
    TSymbolValues symbols;
    symbols.Declare(R"(\lambda)", 0.002L);
    // Has to stay 500: an error case divides by t - 500 and expects a division by zero.
    symbols.Declare("t", 500);
    symbols.Declare("N", 10);
    symbols.Declare(R"(\lambda_1)", 3e-6L);
    symbols.Declare("R_S", 0.95L);
    // The whole text is one name. F alone isn't declared here, so F(t) has a value just because
    // the name is matched together with its bracket.
    symbols.Declare("F(t)", 0.25L);
    symbols.Declare("R_S(t)", 0.9L);
    symbols.Declare("f(T_S)", 0.0007L);
    symbols.Declare(R"(T_{\alpha})", 800);
    return symbols;
}

struct TValueCase {
    const char* Name;
    const char* Tex;
    double Value;
};

void PrintTo(const TValueCase& c, std::ostream* os) { *os << c.Name; }

class FormulaValueTest : public ::testing::TestWithParam<TValueCase> {};

TEST_P(FormulaValueTest, IsTheHandValue) {
    const TFormulaValue value = EvaluateTex(GetParam().Tex, CourseSymbols());
    // The message reads Error, which happens just on failure, so it relies on an evaluation
    // without a value carrying an error. The next line checks the other half: a value comes
    // without one.
    ASSERT_TRUE(value.Value) << GetParam().Tex << ": " << value.Error->Describe();
    EXPECT_FALSE(value.Error);
    ExpectNear(*value.Value, GetParam().Value);
}

// Many rows settle what binds tighter. Factors set side by side come before a slash, so 1/2\lambda
// is 1/(2 · 0.002) = 250, while \frac{1}{2}\lambda is 0.5 · 0.002 = 0.001. A power comes before a
// sign: -2^2 is -4. A logarithm takes just the next atom with its power, so \ln \lambda t is ln
// 0.002 · 500, about -3107.3, and \ln e^{2} is 2. Equal operators go from the left: 12 / 3 / 2 is
// 2.
INSTANTIATE_TEST_SUITE_P(
    Table, FormulaValueTest,
    ::testing::Values(
        TValueCase{"DecimalComma", R"(0{,}25)", 0.25},  //
        TValueCase{"DecimalPoint", "1.5", 1.5},
        TValueCase{"DigitGroups", R"(250\,000)", 250000},
        TValueCase{"PowerOfTen", R"(4 \cdot 10^{-5})", 4e-5},
        TValueCase{"AdjacentSymbols", R"(\lambda t)", 1.0},
        TValueCase{"NumberBeforeSymbol", R"(2\lambda)", 0.004},
        TValueCase{"ThreeFactorsOneIndexed", R"(N \lambda_1 t)", 0.015000000000000001},
        TValueCase{"RootOfAPower", R"(\sqrt[N]{0{,}9^{N}})", 0.9},
        TValueCase{"PowerOfARootUnderARoot", R"(\sqrt[3]{\sqrt{64}^{2}})", 4.0},
        TValueCase{"RootOfAnIndexedSymbol", R"(\sqrt[10]{R_S})", 0.9948838031081763},
        TValueCase{"OddRootOfANegativeNumber", R"(\sqrt[3]{-8})", -2.0},
        TValueCase{"EulerToAProduct", R"(e^{-\lambda t})", 0.36787944117144233},
        TValueCase{"UprightEuler", R"(\mathrm{e}^{-1})", 0.36787944117144233},
        TValueCase{"EulerWithoutPower", R"(\mathrm{e})", 2.718281828459045},
        TValueCase{"FunctionNameIsOneSymbol", "1 - F(t)", 0.75},
        TValueCase{"PowerOfAnIndexedFunctionName", R"(R_S(t)^{2})", 0.81},
        // Declared with italic indices, written with the course's upright ones.
        TValueCase{"UprightIndexOfADeclaredName", R"(f(T_\mathrm{S}) \cdot T_\alpha)",
                   0.5599999999999999},
        // λ(…) is no declared name: a product, as λ·(…).
        TValueCase{"SymbolBeforeABracketThatIsNoName", R"(\lambda(1 + 1))", 0.004},
        TValueCase{"MinusBeforeAPower", "-2^2", -4.0},
        TValueCase{"PowerBeforeAProduct", R"(2\cdot 3^2)", 18.0},
        TValueCase{"FractionBeforeASymbol", R"(\frac{1}{2}\lambda)", 0.001},
        TValueCase{"ImplicitProductBeforeASlash", R"(1/2\lambda)", 250.0},
        TValueCase{"ProductBeforeASum", R"(1 + 2 \cdot 3)", 7.0},
        TValueCase{"MinusesFromTheLeft", "10 - 3 - 2", 5.0},
        TValueCase{"SlashesFromTheLeft", "12 / 3 / 2", 2.0},
        TValueCase{"SignAfterAProductSign", R"(2 \cdot -3)", -6.0},
        TValueCase{"SignsOneAfterAnother", "- - -2 + -(-1)", -1.0},
        TValueCase{"TimesSign", R"(3 \times 4)", 12.0},
        TValueCase{"LogarithmOfANumber", R"(\ln 0{,}9)", -0.10536051565782628},
        // The logarithm takes the atom after it, and a sign before it the whole product.
        TValueCase{"LogarithmOfTheNextAtomOnly", R"(-\ln 0{,}96 \cdot 250\,000)",
                   10205.498630063792},
        TValueCase{"LogarithmBeforeAnAdjacentSymbol", R"(\ln \lambda t)", -3107.304049211096},
        TValueCase{"LogarithmOfABracket", R"(\ln(1 - F(t)))", -0.2876820724517809},
        TValueCase{"LogarithmOfAFraction", R"(\ln\dfrac{1}{0{,}8})", 0.22314355131420976},
        TValueCase{"LogarithmUnderAFraction", R"(\frac{\ln\dfrac{1}{R_S}}{T_{\alpha}})",
                   6.41166179844381e-05},
        TValueCase{"LogarithmOfAPower", R"(\ln e^{2})", 2.0},
        TValueCase{"CommonLogarithm", R"(\log 1000)", 3.0},
        TValueCase{"CommonLogarithmOfABracket", R"(\log(2 \cdot 5))", 1.0},
        TValueCase{"GrowingBrackets", R"(\left(1 + 2\right) \cdot 3)", 9.0},
        TValueCase{"AdjacentSquareBrackets", "[1 + 2][3 - 1]", 6.0},
        TValueCase{"SpacesAreNoOperators", R"(2\,\lambda\; t)", 2.0},
        TValueCase{"WorkedStepOfTask6", R"(0{,}00025 \cdot \mathrm{e}^{-0{,}00025 \cdot 500})",
                   0.00022062422564614887}),
    [](const auto& row) { return std::string(row.param.Name); });

// A name a reader sees whole wins over the product its atoms would make.
TEST(SymbolValuesTest, TheLongestDeclaredNameWins) {
    TSymbolValues symbols;
    symbols.Declare("F", 2);
    symbols.Declare("t", 500);
    symbols.Declare("F(t)", 0.25L);
    // The product F · t would be 2 · 500 = 1000, so 0.25 shows that the declared name was taken.
    ExpectNear(*EvaluateTex("F(t)", symbols).Value, 0.25);
    ExpectNear(*EvaluateTex("F(2t)", symbols).Value, 2000);  // no declared F(2t): F·(2t)
    ExpectNear(*EvaluateTex("F t", symbols).Value, 1000);
}

TEST(SymbolValuesTest, ADeclaredEIsNoLongerEulersNumber) {
    TSymbolValues symbols;
    // Declared in italics, the name also answers to the upright e of the last check, so both
    // spellings lose the constant.
    symbols.Declare("e", 3);
    ExpectNear(*EvaluateTex("e^{2}", symbols).Value, 9);
    ExpectNear(*EvaluateTex(R"(\mathrm{e})", symbols).Value, 3);
}

TEST(SymbolValuesTest, ANameDeclaredAgainTakesItsNewValue) {
    TSymbolValues symbols;
    // The upright and the italic index spell one name, so the second declaration replaces this
    // one: 1/2000 is 0.0005, where the old value would give 0.00025.
    symbols.Declare(R"(T_\mathrm{S})", 4000);
    symbols.Declare("T_S", 2000);
    ExpectNear(*EvaluateTex(R"(\frac{1}{T_S})", symbols).Value, 0.0005);
}

TEST(SymbolValuesTest, RefusesWhatIsNoName) {
    TSymbolValues symbols;
    // These cover TeX that is empty or incomplete, such as \frac with one argument, as well as TeX
    // that can be read but names no symbol; both are refused with the same exception type.
    for (const char* tex : {"", "2", "a + b", R"(\frac{1})", R"(\ln x)"})
        EXPECT_THROW(symbols.Declare(tex, 1), std::invalid_argument) << tex;
}

struct TErrorCase {
    const char* Name;
    const char* Tex;
    TValueErrorKind Kind;
    // Counted in bytes from 0 to the start of the part at fault: in 1/(t - 500) that is the slash
    // at 1, not the bracket that turned out to be zero.
    std::size_t Offset;
};

void PrintTo(const TErrorCase& c, std::ostream* os) { *os << c.Name; }

class FormulaValueErrorTest : public ::testing::TestWithParam<TErrorCase> {};

TEST_P(FormulaValueErrorTest, IsAnErrorAtItsPlaceNeverAValue) {
    const TFormulaValue value = EvaluateTex(GetParam().Tex, CourseSymbols());
    ASSERT_TRUE(value.Error) << GetParam().Tex << " = " << static_cast<double>(*value.Value);
    // A failed evaluation must not leave a partial result beside its error.
    EXPECT_FALSE(value.Value);
    EXPECT_EQ(value.Error->Kind, GetParam().Kind) << value.Error->Describe();
    EXPECT_EQ(value.Error->Offset, GetParam().Offset) << value.Error->Describe();
    EXPECT_FALSE(value.Error->What.empty());
}

using enum TValueErrorKind;

// The offset tells which step failed. In the product of two powers 10^{4000} each factor fits a
// long double with a 15-bit exponent, but 10^8000 doesn't, so the error is at \cdot, byte 10;
// 10^{10^{4}} overflows in the power itself and is reported at 0. A negative base is refused for
// the power 0,5, though the value table accepts the cube root of -8. A bare comma is punctuation;
// the decimal one is written {,}.
INSTANTIATE_TEST_SUITE_P(
    Table, FormulaValueErrorTest,
    ::testing::Values(
        TErrorCase{"UnknownSymbol", "2 x", UnknownSymbol, 2},
        TErrorCase{"UnknownIndexOfAKnownLetter", R"(1 + \lambda_2)", UnknownSymbol, 4},
        TErrorCase{"UnknownFunctionName", "G(t)", UnknownSymbol, 0},
        TErrorCase{"UnitOfHours", R"(500\,\mathrm{h})", UnknownSymbol, 5},
        TErrorCase{"DivisionByZeroAfterASlash", "1/(t - 500)", DivisionByZero, 1},
        TErrorCase{"DivisionByZeroInAFraction", R"(2 + \frac{1}{0})", DivisionByZero, 4},
        TErrorCase{"ZeroToANegativePower", "0^{-1}", DivisionByZero, 0},
        TErrorCase{"LogarithmOfZero", R"(1 + \ln 0)", Logarithm, 4},
        TErrorCase{"CommonLogarithmOfANegativeNumber", R"(\log(-1))", Logarithm, 0},
        TErrorCase{"SquareRootOfANegativeNumber", R"(\sqrt{1 - 2})", Root, 0},
        TErrorCase{"FourthRootOfANegativeNumber", R"(1 + \sqrt[4]{-1})", Root, 4},
        TErrorCase{"RootOfDegreeZero", R"(\sqrt[0]{2})", Root, 0},
        TErrorCase{"PowerTooLarge", "10^{10^{4}}", NotFinite, 0},
        TErrorCase{"ProductTooLarge", R"(10^{4000} \cdot 10^{4000})", NotFinite, 10},
        TErrorCase{"NegativeNumberToAFractionalPower", "(-8)^{0{,}5}", NotFinite, 0},
        // Set side by side, two numbers read as one: "2 3" shows as 23.
        TErrorCase{"TwoNumbersSideBySide", "2 3", Construct, 2},
        TErrorCase{"OperatorWithNothingAfterIt", "2 +", Construct, 2},
        TErrorCase{"OperatorWithNothingBeforeIt", R"(\cdot 2)", Construct, 0},
        TErrorCase{"RelationInsideAValue", "1 = 1", Construct, 2},
        TErrorCase{"EmptyBrackets", "2()", Construct, 2},
        TErrorCase{"Punctuation", "1, 2", Construct, 1},
        TErrorCase{"LogarithmWithoutArgument", R"(\ln + 1)", Construct, 0},
        TErrorCase{"PowerOfALogarithm", R"(\ln^2 t)", Construct, 0},
        TErrorCase{"NumberOfTooManyDigits", "12345678901234567890", Construct, 0},
        TErrorCase{"NothingAtAll", "", Construct, 0},
        TErrorCase{"TexOutsideTheSubset", R"(1 + \sin t)", Construct, 4}),
    [](const auto& row) { return std::string(row.param.Name); });

TEST(FormulaChainTest, NamesItsLeftSideAndValuesEachSide) {
    const TFormulaChain chain =
        EvaluateChain(R"(R_0 = \sqrt[10]{0{,}9} = 0{,}98952)", CourseSymbols());
    // This error stands for TeX that can't be parsed; the failure of a single side is kept in that
    // side's own Value.
    ASSERT_FALSE(chain.Error);
    EXPECT_EQ(chain.Name(), "R_0");
    ASSERT_EQ(chain.Sides.size(), 3u);
    // R_0 isn't declared, yet the sides after it are still worked out and the chain still has its
    // name.
    EXPECT_EQ(chain.Sides[0].Value.Error->Kind, UnknownSymbol);
    EXPECT_EQ(chain.Sides[1].Tex, R"(\sqrt[10]{0{,}9})");
    // Offsets count from the start of the whole chain and skip the blanks around the relation:
    // "R_0 = " takes bytes 0 to 5.
    EXPECT_EQ(chain.Sides[1].Offset, 6u);
    ExpectNear(*chain.Sides[1].Value.Value, 0.9895192582062144);
    EXPECT_EQ(chain.Sides[2].Tex, R"(0{,}98952)");
    EXPECT_EQ(chain.Sides[2].Offset, 25u);
    ExpectNear(*chain.Sides[2].Value.Value, 0.98952);
}

TEST(FormulaChainTest, AFormulaWithoutRelationIsOneSide) {
    const TFormulaChain chain = EvaluateChain(R"(\lambda t)", CourseSymbols());
    ASSERT_EQ(chain.Sides.size(), 1u);
    // The name is the text of the first side, so with no relation it is the whole formula.
    EXPECT_EQ(chain.Name(), R"(\lambda t)");
    ExpectNear(*chain.Sides[0].Value.Value, 1.0);
}

TEST(FormulaChainTest, AnEmptySideIsAnErrorAtItsRelation) {
    const TFormulaChain chain = EvaluateChain("t = ", CourseSymbols());
    // The blank after the relation still counts as a side. Having no text to point at, its error
    // points at the "=" in byte 2.
    ASSERT_EQ(chain.Sides.size(), 2u);
    ExpectNear(*chain.Sides[0].Value.Value, 500);
    ASSERT_TRUE(chain.Sides[1].Value.Error);
    EXPECT_EQ(chain.Sides[1].Value.Error->Kind, Construct);
    EXPECT_EQ(chain.Sides[1].Value.Error->Offset, 2u);
}

TEST(FormulaChainTest, TexThatDoesNotParseHasNoSides) {
    const TFormulaChain chain = EvaluateChain(R"(t = \frac{1})", CourseSymbols());
    ASSERT_TRUE(chain.Error);
    // The text is 12 bytes long, so the error is at its end, where the second argument of \frac is
    // missing. The readable left side "t" is dropped as well.
    EXPECT_EQ(chain.Error->Offset, 12u);
    EXPECT_TRUE(chain.Sides.empty());
}

}  // namespace
}  // namespace drill
