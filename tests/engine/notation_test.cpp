// One quantity, one look: a symbol beside a value box is composed from the very TeX the same
// quantity is written in inside the formulas, and the formulas set the constant e, the
// system's subscript S and the time T as the national standard for mathematical signs does.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/glossary.h"
#include "engine/symbol_tex.h"
#include "engine/tex/tex_parser.h"
#include "exercises/exercises.h"
#include "support/data_formulas.h"

namespace drill {
namespace {

// The TeX of the glossary's entry written `written`: "F_S = N · F_0".
std::string Tex(std::string_view written) {
    for (const TTerm& term : Glossary())
        if (term.Written == written) return term.Tex;
    ADD_FAILURE() << "no glossary entry " << written;
    return {};
}

// Two nodes set alike: the same kinds, glyphs and texts all the way down, wherever they stand.
bool SetAlike(const TFormulaNode& a, const TFormulaNode& b) {
    return a.Kind == b.Kind && a.Class == b.Class && a.CodePoint == b.CodePoint &&
           a.Text == b.Text && a.Display == b.Display && a.Open == b.Open && a.Close == b.Close &&
           a.Width == b.Width &&
           std::equal(a.Children.begin(), a.Children.end(), b.Children.begin(), b.Children.end(),
                      SetAlike);
}

// Whether some row of `formula` holds the atoms of the row `symbol` side by side.
bool Holds(const TFormulaNode& formula, const TFormulaNode& symbol) {
    const auto& row = formula.Children;
    const auto& atoms = symbol.Children;
    if (formula.Kind == TFormulaKind::Row &&
        std::search(row.begin(), row.end(), atoms.begin(), atoms.end(), SetAlike) != row.end())
        return true;
    return std::any_of(row.begin(), row.end(),
                       [&](const TFormulaNode& child) { return Holds(child, symbol); });
}

void Walk(const TFormulaNode& node, const std::function<void(const TFormulaNode&)>& visit) {
    visit(node);
    for (const TFormulaNode& child : node.Children) Walk(child, visit);
}

std::string WorkedTex(int task, std::size_t step) {
    return MakeExercise(task).StepRows.at(step).Worked.Tex;
}

struct TSameQuantity {
    const char* Name;
    std::string SymbolTex;   // as a box's symbol is composed
    std::string FormulaTex;  // a formula that writes the same quantity
};

void PrintTo(const TSameQuantity& c, std::ostream* os) { *os << c.Name; }

std::vector<TSameQuantity> SameQuantities() {
    return {
        {"N_in_FSSum", "N", Tex("F_S = N · F_0")},
        {"t_in_LambdaFromF", "t", Tex("λ = −(1/t) · ln(1 − F(t))")},
        {"t_in_RExp", "t", Tex("R(t) = e^(−λt)")},
        {"R_in_RExp", "R", Tex("R(t) = e^(−λt)")},
        {"F_in_FExp", "F", Tex("F(t) = 1 − e^(−λt)")},
        {"f_in_Density", "f", Tex("f(t) = λ · e^(−λt)")},
        {"f_in_LambdaFromDensity", "f", Tex("λ = f / e^(−λt)")},
        {"F0_in_F0Root", Tex("F_0"), Tex("F_0 = N-tá odmocnina z F_S")},
        {"R0_in_RSSum", Tex("R_0"), Tex("R_S = N · R_0")},
        {"FS_in_F0Root", Tex("F_S"), Tex("F_0 = N-tá odmocnina z F_S")},
        {"RS_in_NRatio", Tex("R_S"), Tex("N = R_S / R_0")},
        {"RS_in_RSExp", Tex("R_S"), Tex("R_S(t) = e^(−λ_S · t)")},
        {"RS_in_RSParallel", Tex("R_S"), Tex("R_S(t) = 1 − (F_0(t))^N")},
        {"RS_in_task_2", Tex("R_S"), WorkedTex(2, 1)},
        {"lambda_in_LambdaFromF", Tex("λ"), Tex("λ = −(1/t) · ln(1 − F(t))")},
        {"TS_in_LambdaFromTS", Tex("T_S"), Tex("λ = 1/T_S")},
        {"TS_in_TSFromLambda", Tex("T_S"), Tex("T_S = 1/λ")},
        {"TS_in_TEqualsTS", Tex("T_S"), Tex("t = T_S")},
        {"TS_in_task_3", Tex("T_S"), WorkedTex(3, 0)},
        {"TS_in_task_5", Tex("T_S"), WorkedTex(5, 1)},
        {"TS_in_task_6", Tex("T_S"), WorkedTex(6, 2)},
        {"Talpha_in_TalphaFromLambda", Tex("T_α"), Tex("T_α = (1/λ) · ln(1/α)")},
        {"Talpha_in_LambdaFromTalpha", Tex("T_α"), Tex("λ = ln(1/α) / T_α")},
        {"alpha_in_TalphaFromLambda", Tex("α"), Tex("T_α = (1/λ) · ln(1/α)")},
        // The worked solution's N_1 and λ_1 of task 2 are the first step's.
        {"N1_in_LambdaSOfGroups", IndexedSymbolTex(TSymbol{"N"}, "1"),
         Tex("λ_S(t) = N_1 · λ_1 + N_2 · λ_2")},
        {"lambda2_in_LambdaSOfGroups", IndexedSymbolTex(TSymbol{Tex("λ")}, "2"),
         Tex("λ_S(t) = N_1 · λ_1 + N_2 · λ_2")},
        // λ_S of the system is one symbol in both formulas that have it and in task 2's step.
        {"lambdaS_of_LambdaSOfGroups_in_RSExp", R"(\lambda_\mathrm{S})",
         Tex("R_S(t) = e^(−λ_S · t)")},
        {"lambdaS_of_LambdaSOfGroups_in_task_2", R"(\lambda_\mathrm{S})", WorkedTex(2, 0)},
        {"lambdaS_in_LambdaSOfGroups", R"(\lambda_\mathrm{S})",
         Tex("λ_S(t) = N_1 · λ_1 + N_2 · λ_2")},
    };
}

class SameQuantityTest : public ::testing::TestWithParam<TSameQuantity> {};

TEST_P(SameQuantityTest, IsComposedFromTheSameTex) {
    const TSameQuantity& c = GetParam();
    const TParsedFormula symbol = ParseTex(c.SymbolTex);
    const TParsedFormula formula = ParseTex(c.FormulaTex);
    ASSERT_FALSE(symbol.Error) << c.SymbolTex;
    ASSERT_FALSE(formula.Error) << c.FormulaTex;
    EXPECT_TRUE(Holds(formula.Root, symbol.Root)) << c.SymbolTex << " in " << c.FormulaTex;
}

INSTANTIATE_TEST_SUITE_P(Table, SameQuantityTest, ::testing::ValuesIn(SameQuantities()),
                         [](const auto& row) { return std::string(row.param.Name); });

// A new symbol in a value row joins the table above, unless no formula writes its quantity.
TEST(SameQuantityTest, TableHasEveryValueRowSymbol) {
    const std::set<std::string> inNoFormula{"g", Tex("ρ"), Tex("μ")};
    std::set<std::string> compared;
    for (const TSameQuantity& c : SameQuantities()) compared.insert(c.SymbolTex);
    for (int task = 1; task <= kExerciseCount; ++task)
        for (const TChoiceRow& row : MakeExercise(task).ValueRows)
            for (const TChoiceCell& cell : row.Cells)
                EXPECT_TRUE(compared.contains(SymbolTex(cell.Symbol)) ||
                            inNoFormula.contains(cell.Symbol.Tex))
                    << "task " << task << ": " << SymbolTex(cell.Symbol);
}

struct TNotationRule {
    const char* Name;
    // Whether a node breaks the rule.
    std::function<bool(const TFormulaNode&)> Breaks;
};

void PrintTo(const TNotationRule& c, std::ostream* os) { *os << c.Name; }

bool IsItalic(const TFormulaNode& node, char letter) {
    return node.Kind == TFormulaKind::Glyph && node.Text == std::string(1, letter) &&
           node.CodePoint != static_cast<char32_t>(letter);
}

class NotationRuleTest : public ::testing::TestWithParam<TNotationRule> {};

TEST_P(NotationRuleTest, HoldsInEveryFormulaOfTheData) {
    for (const auto& formula : test::DataFormulas()) {
        const TParsedFormula parsed = ParseTex(formula.Tex);
        ASSERT_FALSE(parsed.Error) << formula.Name;
        bool broken = false;
        Walk(parsed.Root,
             [&](const TFormulaNode& node) { broken = broken || GetParam().Breaks(node); });
        EXPECT_FALSE(broken) << formula.Name << ": " << formula.Tex;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, NotationRuleTest,
    ::testing::Values(
        // The constant e is upright; no quantity of the course is called e.
        TNotationRule{"ConstantEUpright", [](const TFormulaNode& n) { return IsItalic(n, 'e'); }},
        // S names the system: upright, as a subscript that names rather than counts.
        TNotationRule{"SubscriptSUpright",
                      [](const TFormulaNode& n) {
                          return n.Kind == TFormulaKind::Scripts &&
                                 std::any_of(
                                     n.Children[1].Children.begin(), n.Children[1].Children.end(),
                                     [](const TFormulaNode& s) { return IsItalic(s, 'S'); });
                      }},
        // T is a quantity, a time: italic like every other.
        TNotationRule{
            "TimeTItalic",
            [](const TFormulaNode& n) { return n.Kind == TFormulaKind::Upright && n.Text == "T"; }},
        // λt in an exponent is one product, written alike in every formula: without a dot.
        TNotationRule{"LambdaTInAnExponentWithoutDot",
                      [](const TFormulaNode& n) {
                          if (n.Kind != TFormulaKind::Scripts) return false;
                          const auto& power = n.Children[2].Children;
                          for (std::size_t i = 0; i + 2 < power.size(); ++i)
                              if (power[i].Text == "λ" && power[i + 1].Text == "·" &&
                                  power[i + 2].Text == "t")
                                  return true;
                          return false;
                      }}),
    [](const auto& row) { return std::string(row.param.Name); });

}  // namespace
}  // namespace drill
