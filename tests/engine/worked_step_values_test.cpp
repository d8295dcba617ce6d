// The worked steps of the course's tasks and of a sample of their variants, evaluated from
// their TeX: the numbers a step writes follow from its formula, and the step that gives a
// result gives the value the result line computes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "engine/exercise.h"
#include "engine/tex/formula_chain.h"
#include "engine/tex/symbol_names.h"
#include "exercises/exercises.h"

namespace drill {
namespace {

// The variants evaluated beside the course's own numbers: every kind of number the tasks draw
// turns up among them.
constexpr int kSampledVariants = 200;

// What long double arithmetic may leave in a value, relative: far below any digit written.
constexpr long double kArithmeticNoise = 1e-12L;

// Half a unit of the last digit of a side that is a lone number, "0{,}98952",
// "1{,}108 \cdot 10^{-3}", "4 \cdot 10^{-5}\,\mathrm{h}^{-1}": the rounding it may carry.
// A side that works something out ("\mathrm{e}^{-0{,}04}") writes its numbers exact: none.
long double WrittenRounding(const std::string& side) {
    static const std::regex kLoneNumber(
        R"(^-?\d+(?:\\,\d{3})*(?:\{,\}(\d+))?(?:\s*\\cdot\s*10\^\{(-?\d+)\})?(?:\\,\\mathrm\{h\}(?:\^\{-1\})?)?$)");
    std::smatch match;
    if (!std::regex_match(side, match, kLoneNumber)) return 0;
    const long double decimals = static_cast<long double>(match[1].length());
    const long double exponent = match[2].matched ? std::stold(match[2].str()) : 0;
    return 0.5L * std::pow(10.0L, exponent - decimals);
}

// Half a unit of the last decimal a result line's pattern ("%4.4f") writes.
long double PatternRounding(const TResultLine& line) {
    const std::size_t point = line.Pattern.find('.');
    const long double decimals = std::stold(line.Pattern.substr(point + 1));
    return 0.5L * std::pow(10.0L, -decimals);
}

TSymbolValues StepSymbols(const TExercise& exercise) {
    TSymbolValues symbols;
    // The hour after a number says what it is measured in ("4 \cdot 10^{-5}\,\mathrm{h}^{-1}"):
    // every time of the course is in hours, so as a factor it is one.
    symbols.Declare(R"(\mathrm{h})", 1);
    // A result's quantity, named by the left side of the step that gives it, has the result's
    // value in the steps that use it: T_S = 1/λ is worked out with the λ of the first result.
    for (const TChoiceRow& row : exercise.StepRows)
        if (row.Worked.Result)
            symbols.Declare(EvaluateChain(row.Worked.Tex, symbols).Name(),
                            exercise.Results.at(*row.Worked.Result).Compute());
    return symbols;
}

struct TNumericSide {
    std::string Tex;
    long double Value;
    long double Rounding;
};

std::string Where(const TExercise& exercise, const TChoiceRow& row) {
    return "task " + std::to_string(exercise.Number) + " variant " +
           std::to_string(exercise.Variant) + " " + row.Caption + ": ";
}

std::string Number(long double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.12Lg", value);
    return text;
}

// What is wrong with the numbers of one step, a line for each fault.
std::vector<std::string> StepFaults(const TExercise& exercise, const TChoiceRow& row,
                                    const TSymbolValues& symbols) {
    std::vector<std::string> faults;
    const std::string where = Where(exercise, row);
    std::vector<TNumericSide> sides;
    // Every side after the first '=' is the quantity on the left, in the step itself, in the
    // hint with the numbers put in and in the one from the given numbers alone. The subset
    // has no other relation and no text, so no side is an approximation or a remark.
    for (const std::string* formula :
         {&row.Worked.Tex, &row.Worked.Substituted, &row.Worked.FromGiven}) {
        if (formula->empty()) continue;
        const TFormulaChain chain = EvaluateChain(*formula, symbols);
        if (chain.Error) {
            faults.push_back(where + *formula + ": " + chain.Error->Describe());
            continue;
        }
        for (std::size_t s = 1; s < chain.Sides.size(); ++s) {
            const TChainSide& side = chain.Sides[s];
            if (side.Value.Error) {
                // A side in the quantities' symbols ("\lambda \cdot T_\mathrm{S}") restates
                // the formula: it has no number to check. Any other error is a fault.
                if (side.Value.Error->Kind != TValueErrorKind::UnknownSymbol)
                    faults.push_back(where + side.Tex + ": " + side.Value.Error->Describe());
                continue;
            }
            sides.push_back({side.Tex, *side.Value.Value, WrittenRounding(side.Tex)});
        }
    }
    if (sides.empty())
        faults.push_back(where + row.Worked.Tex + ": no side with a number to check");
    for (std::size_t i = 0; i < sides.size(); ++i) {
        for (std::size_t j = i + 1; j < sides.size(); ++j) {
            const TNumericSide& a = sides[i];
            const TNumericSide& b = sides[j];
            const long double allowed =
                a.Rounding + b.Rounding +
                kArithmeticNoise * std::fmax(std::fabs(a.Value), std::fabs(b.Value));
            if (std::fabs(a.Value - b.Value) > allowed)
                faults.push_back(where + a.Tex + " = " + Number(a.Value) + " but " + b.Tex + " = " +
                                 Number(b.Value));
        }
    }
    if (row.Worked.Result) {
        const TResultLine& line = exercise.Results.at(*row.Worked.Result);
        const long double computed = line.Compute();
        for (const TNumericSide& side : sides) {
            if (std::fabs(side.Value - computed) >
                PatternRounding(line) + kArithmeticNoise * std::fabs(computed))
                faults.push_back(where + side.Tex + " = " + Number(side.Value) +
                                 " but the result " + line.Caption + "computes " +
                                 Number(computed) + " (" + line.Pattern + ")");
        }
    }
    return faults;
}

TEST(WorkedStepValuesTest, WrittenNumbersFollowFromTheFormulasAndGiveTheResults) {
    std::vector<std::string> faults;
    for (int task = 1; task <= kExerciseCount; ++task) {
        for (int variant = 0; variant <= kSampledVariants; ++variant) {
            const TExercise exercise =
                variant == 0 ? MakeExercise(task) : MakeVariant(task, variant);
            const TSymbolValues symbols = StepSymbols(exercise);
            for (const TChoiceRow& row : exercise.StepRows) {
                const std::vector<std::string> found = StepFaults(exercise, row, symbols);
                faults.insert(faults.end(), found.begin(), found.end());
            }
        }
    }
    std::string list;
    for (const std::string& fault : faults) list += fault + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " disagreements:\n" << list;
}

// The test above finds a written number that does not follow: a step whose last side is
// rounded too coarsely, and one that gives another result than its line computes.
TEST(WorkedStepValuesTest, FindsANumberThatDoesNotFollow) {
    TExercise exercise = MakeExercise(1);
    TChoiceRow& row = exercise.StepRows.at(0);
    const TSymbolValues symbols = StepSymbols(exercise);
    ASSERT_TRUE(StepFaults(exercise, row, symbols).empty());
    row.Worked.Tex += R"( = 0{,}98962)";                       // ∜… of 0,9 is 0,989519…
    EXPECT_EQ(StepFaults(exercise, row, symbols).size(), 2u);  // the sides disagree; and the result
    row.Worked.Tex = R"(R_0 = \sqrt[10]{0{,}8})";
    EXPECT_EQ(StepFaults(exercise, row, symbols).size(), 1u);
}

}  // namespace
}  // namespace drill
