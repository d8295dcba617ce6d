// A teacher's own task may bring symbols the course does not know: they are written, said and
// explained from their TeX alone, as a task file names them.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "engine/explanation.h"
#include "engine/glossary.h"
#include "support/teacher_task.h"

namespace drill {
namespace {

struct TOwnSymbol {
    const char* Name;
    std::size_t Row;
    std::size_t Cell;
    const char* Written;
    const char* Spoken;
    TTermKind Kind;
};

void PrintTo(const TOwnSymbol& c, std::ostream* os) { *os << c.Name; }

class OwnSymbol : public testing::TestWithParam<TOwnSymbol> {};

// Written as the glossary writes the course's symbols, said by the formula reader, and a
// formula because it states a relation.
TEST_P(OwnSymbol, IsWrittenAndSaidFromItsTex) {
    const TOwnSymbol& c = GetParam();
    const TExercise exercise = test::TeachersExercise();
    ASSERT_EQ(exercise.RowCount(), 2u);
    const TSymbol& symbol = exercise.Row(c.Row).Cells[c.Cell].Symbol;
    EXPECT_EQ(FindTerm(symbol.Tex), nullptr) << symbol.Tex;
    const TTerm& term = Term(symbol);
    EXPECT_EQ(std::string(term.Tex), symbol.Tex);
    EXPECT_EQ(std::string(term.Written), c.Written);
    EXPECT_EQ(std::string(term.Spoken), c.Spoken);
    EXPECT_EQ(term.Kind, c.Kind);
    // Made once: every look-up finds the same entry.
    EXPECT_EQ(&Term(TSymbol{symbol.Tex}), &term);
    EXPECT_EQ(SpokenBoxName(exercise.Row(c.Row), c.Cell),
              exercise.Row(c.Row).SpokenCaption + ": " + c.Spoken);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OwnSymbol,
    testing::Values(TOwnSymbol{"Quantity", 0, 0, "λ_0", "lambda nula", TTermKind::Quantity},
                    TOwnSymbol{"RightQuantity", 0, 1, "T_0", "T nula", TTermKind::Quantity},
                    TOwnSymbol{"Formula", 1, 0, "λ_0 = 1/T_0",
                               "lambda nula se rovná jedna lomeno T nula", TTermKind::Formula},
                    TOwnSymbol{"FormulaOfSymbols", 1, 1, "T_0 = λ_0", "T nula se rovná lambda nula",
                               TTermKind::Formula}),
    [](const auto& test) { return std::string(test.param.Name); });

struct TOwnExplanation {
    const char* Name;
    std::size_t Row;
    std::size_t Cell;
    TNotation Notation;
    const char* Text;
};

void PrintTo(const TOwnExplanation& c, std::ostream* os) { *os << c.Name; }

class OwnSymbolTicked : public testing::TestWithParam<TOwnExplanation> {};

// It has no meaning to tell, only that it does not belong in the row; the hint follows from
// the second failed check as for any symbol.
TEST_P(OwnSymbolTicked, IsExplainedAsWrongHere) {
    const TOwnExplanation& c = GetParam();
    TExercise exercise = test::TeachersExercise();
    ASSERT_EQ(exercise.RowCount(), 2u);
    exercise.ClickCell(c.Row, c.Cell);
    exercise.CheckSolution(TNumberFormat{});
    EXPECT_EQ(ExplainWrongRow(exercise.Row(c.Row), c.Notation), c.Text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OwnSymbolTicked,
    testing::Values(TOwnExplanation{"QuantityWritten", 0, 0, TNotation::Written,
                                    "Zaškrtnutá značka λ_0 sem nepatří."},
                    TOwnExplanation{"QuantitySpoken", 0, 0, TNotation::Spoken,
                                    "Zaškrtnutá značka lambda nula sem nepatří."},
                    TOwnExplanation{"FormulaWritten", 1, 1, TNotation::Written,
                                    "Zaškrtnutý vztah T_0 = λ_0 sem nepatří."},
                    TOwnExplanation{"FormulaSpoken", 1, 1, TNotation::Spoken,
                                    "Zaškrtnutý vztah: T nula se rovná lambda nula. Sem nepatří."}),
    [](const auto& test) { return std::string(test.param.Name); });

}  // namespace
}  // namespace drill
