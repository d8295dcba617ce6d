// Why a ticked choice is wrong: for every task, row and wrong cell, the explanation speaks of
// the ticked symbol and of what the row asks for, and never gives the right answer away.
#include "engine/explanation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/glossary.h"
#include "exercises/exercises.h"

namespace drill {
namespace {

struct WrongCell {
    int task;
    std::size_t row;
    std::size_t cell;
};

void PrintTo(const WrongCell& c, std::ostream* os) {
    *os << "task " << c.task << " row " << c.row << " cell " << c.cell;
}

std::vector<WrongCell> EveryWrongCell() {
    std::vector<WrongCell> cases;
    for (int task = 1; task <= kExerciseCount; ++task) {
        const TExercise ex = MakeExercise(task);
        for (std::size_t r = 0; r < ex.RowCount(); ++r)
            for (std::size_t c = 0; c < kCellsPerRow; ++c)
                if (c != ex.Row(r).Correct) cases.push_back({task, r, c});
    }
    return cases;
}

// The text with punctuation turned into blanks and a blank at each end, so that a symbol can
// be looked up as whole words: "t" must not match inside "čas".
std::string Words(const std::string& text) {
    std::string words = " " + text + " ";
    for (char& ch : words)
        if (std::string(",;.:()[]").find(ch) != std::string::npos) ch = ' ';
    return words;
}

// A quantity's symbol is matched as whole words; a formula as it is written.
bool Names(const std::string& text, const std::string& symbol, TTermKind kind) {
    return kind == TTermKind::Quantity
               ? Words(text).find(" " + symbol + " ") != std::string::npos
               : text.find(symbol) != std::string::npos;
}

class WrongCellTest : public ::testing::TestWithParam<WrongCell> {
protected:
    // The task with the wrong cell ticked in its row, the right cell in every other, checked.
    TExercise Checked() const {
        const WrongCell& c = GetParam();
        TExercise ex = MakeExercise(c.task);
        for (std::size_t r = 0; r < ex.RowCount(); ++r)
            ex.ClickCell(r, r == c.row ? c.cell : ex.Row(r).Correct);
        ex.CheckSolution();
        return ex;
    }
};

TEST_P(WrongCellTest, NamesTheTickedSymbolAndHidesTheRightOne) {
    const WrongCell& c = GetParam();
    const TExercise ex = Checked();
    const TChoiceRow& row = ex.Row(c.row);
    ASSERT_EQ(row.Verdict, TVerdict::Wrong);
    const TTerm& ticked = Term(row.Cells[c.cell].Symbol);
    const TTerm& right = Term(row.Cells[row.Correct].Symbol);

    const std::string written = ExplainWrongRow(row);
    EXPECT_TRUE(Names(written, ticked.Written, ticked.Kind)) << written;
    EXPECT_NE(written.find(ticked.Meaning), std::string::npos) << written;
    EXPECT_NE(written.find(row.Goal), std::string::npos) << written;
    EXPECT_FALSE(Names(written, right.Written, right.Kind)) << written;

    const std::string spoken = ExplainWrongRow(row, TNotation::Spoken);
    EXPECT_TRUE(Names(spoken, ticked.Spoken, ticked.Kind)) << spoken;
    EXPECT_FALSE(Names(spoken, right.Spoken, right.Kind)) << spoken;

    for (std::size_t r = 0; r < ex.RowCount(); ++r) {
        if (r != c.row) {
            EXPECT_EQ(ExplainWrongRow(ex.Row(r)), "") << "right row " << r;
        }
    }
}

// A shuffle may move symbols between boxes after a check; the explanation stays with what was
// ticked, and so does it when the learner changes the boxes before the next check.
TEST_P(WrongCellTest, FollowsTheTickedSymbolNotItsBox) {
    const WrongCell& c = GetParam();
    TExercise ex = Checked();
    TChoiceRow& row = ex.Row(c.row);
    const std::string before = ExplainWrongRow(row);
    std::rotate(row.Cells.begin(), row.Cells.begin() + 1, row.Cells.end());
    ex.ClickCell(c.row, (c.cell + 2) % kCellsPerRow);
    EXPECT_EQ(ExplainWrongRow(row), before);
}

INSTANTIATE_TEST_SUITE_P(AllTasks, WrongCellTest, ::testing::ValuesIn(EveryWrongCell()),
                         [](const auto& p) {
                             return "Task" + std::to_string(p.param.task) + "Row" +
                                    std::to_string(p.param.row) + "Cell" +
                                    std::to_string(p.param.cell);
                         });

TEST(ExplanationTest, ValueRowReadsAsTheCourseSaysIt) {
    TExercise ex = MakeExercise(2);
    ex.ClickCell(0, 0);  // λ beside "1000 hodin"
    ex.CheckSolution();
    EXPECT_EQ(ExplainWrongRow(ex.Row(0)),
              "Zaškrtnutá značka λ je intenzita poruch [1/h]; 1000 hodin je čas.");
}

TEST(ExplanationTest, EmptyRowSaysSoAndResetForgets) {
    TExercise ex = MakeExercise(4);
    ex.CheckSolution();
    for (std::size_t r = 0; r < ex.RowCount(); ++r)
        EXPECT_EQ(ExplainWrongRow(ex.Row(r)), "Není zaškrtnuta žádná možnost.");
    ex.ResetExercise();
    for (std::size_t r = 0; r < ex.RowCount(); ++r) EXPECT_EQ(ExplainWrongRow(ex.Row(r)), "");
}

// The glossary and the tasks agree both ways: every symbol of a row has its entry with the
// texts an explanation needs, and every entry stands in some row.
TEST(GlossaryTest, CoversExactlyTheSymbolsOfTheRows) {
    std::set<TTermKey> used;
    for (int task = 1; task <= kExerciseCount; ++task) {
        const TExercise ex = MakeExercise(task);
        for (std::size_t r = 0; r < ex.RowCount(); ++r) {
            const TChoiceRow& row = ex.Row(r);
            EXPECT_FALSE(row.Goal.empty()) << "task " << task << " row " << r;
            for (const TChoiceCell& cell : row.Cells) {
                const TTerm* term = FindTerm(TermKey(cell.Symbol));
                ASSERT_NE(term, nullptr) << "task " << task << " box " << cell.Box;
                const TTermKind expected =
                    row.Kind == TRowKind::Value ? TTermKind::Quantity : TTermKind::Formula;
                EXPECT_EQ(term->Kind, expected) << term->Written;
                used.insert(term->Key);
            }
        }
    }
    for (const TTerm& term : Glossary()) {
        EXPECT_TRUE(used.count(term.Key)) << term.Written << " stands in no row";
        EXPECT_STRNE(term.Written, "");
        EXPECT_STRNE(term.Spoken, "");
        EXPECT_STRNE(term.Meaning, "");
        EXPECT_EQ(*term.Applies != '\0', term.Kind == TTermKind::Formula) << term.Written;
        EXPECT_EQ(*term.Unit != '\0' && term.Kind == TTermKind::Formula, false) << term.Written;
    }
    EXPECT_EQ(used.size(), Glossary().size());
}

}  // namespace
}  // namespace drill
