/*
 * Drives a real exercise through clicks, checks and resets, and checks what its rows and counters
 * say afterwards. A click changes the tick of one row, a check turns the ticks into a verdict for
 * each row, and a reset starts the exercise over. Marks therefore lag behind clicks until the next
 * check, and once the task is solved further checks change nothing until a reset. The last part
 * builds single rows and checks how their boxes are numbered.
 */
#include "engine/exercise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "exercises/exercises.h"

namespace drill {
namespace {

// Task 1 is the smallest real exercise: value rows "0,9" (right box 5) and "10" (box 8),
// one step row (box 19).
class ExerciseTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each TEST_F, so every test starts with an untouched
    // exercise. Cases looped over inside one test share it and must reset it themselves.
    TExercise ex = MakeExercise(1);

    // Turns a box number into the row and cell that ClickCell takes. A failed ASSERT leaves only
    // this helper, so the calling test runs on without the click.
    void Click(int box) {
        const auto at = ex.FindBox(box);
        ASSERT_TRUE(at.has_value()) << "box " << box;
        ex.ClickCell(at->Row, at->Cell);
    }
    // Lists boxes in row order, not in the order of the clicks: 5, 8, 6 leaves box 5 in the first
    // row and box 6 in the second, giving {5, 6}.
    std::vector<int> Ticked() const {
        std::vector<int> boxes;
        for (std::size_t r = 0; r < ex.RowCount(); ++r)
            for (const auto& c : ex.Row(r).Cells)
                if (c.Checked) boxes.push_back(c.Box);
        return boxes;
    }
    std::vector<TVerdict> Verdicts() const {
        std::vector<TVerdict> v;
        for (std::size_t r = 0; r < ex.RowCount(); ++r) v.push_back(ex.Row(r).Verdict);
        return v;
    }
};

using V = TVerdict;

TEST_F(ExerciseTest, RowRuleMovesTogglesAndStaysInItsRow) {
    struct Case {
        const char* name;
        std::vector<int> clicks;
        std::vector<int> ticked;
    };
    const Case cases[] = {
        {"one click ticks", {5}, {5}},
        {"second click on the same box empties the row", {5, 5}, {}},
        {"another box of the row takes the tick", {1, 3}, {3}},
        {"rows do not touch each other", {5, 8, 19}, {5, 8, 19}},
        {"moving in one row keeps the other", {5, 8, 6}, {5, 6}},
        {"moved then clicked again", {1, 3, 3}, {}},
    };
    for (const auto& c : cases) {
        // Ticks would otherwise carry over. With box 5 still ticked from the first case, the
        // clicks 5, 5 of the second would take it off and put it back, leaving {5} instead of
        // nothing.
        ex.ResetExercise();
        for (int box : c.clicks) Click(box);
        EXPECT_EQ(Ticked(), c.ticked) << c.name;
    }
}

// A row without a tick counts as wrong, not as unanswered, and a failed check leaves the check on
// offer.
TEST_F(ExerciseTest, CheckWithNothingTickedMarksEveryRowWrong) {
    ex.CheckSolution(TNumberFormat{});
    EXPECT_EQ(Verdicts(), (std::vector{V::Wrong, V::Wrong, V::Wrong}));
    EXPECT_TRUE(ex.CheckOffered);
    EXPECT_FALSE(ex.ResultsShown);
    EXPECT_EQ(ex.Results[0].Text, "");
}

TEST_F(ExerciseTest, UnclickedRightBoxIsWrong) {
    // The second click on 19 takes the tick away again, so the last row is empty and two right
    // rows out of three do not show the results.
    for (int box : {5, 8, 19, 19}) Click(box);
    ex.CheckSolution(TNumberFormat{});
    EXPECT_EQ(Verdicts(), (std::vector{V::Correct, V::Correct, V::Wrong}));
    EXPECT_FALSE(ex.ResultsShown);
}

TEST_F(ExerciseTest, FailedCheckIsReplacedByTheNextCheck) {
    Click(2);
    ex.CheckSolution(TNumberFormat{});
    EXPECT_EQ(Verdicts(), (std::vector{V::Wrong, V::Wrong, V::Wrong}));
    // Box 5 takes the tick over from box 2 and box 8 fills the second row. Both rows are now
    // right, yet their marks stay wrong until the next check.
    for (int box : {5, 8}) Click(box);
    EXPECT_EQ(Verdicts(), (std::vector{V::Wrong, V::Wrong, V::Wrong})) << "clicks leave marks";
    ex.CheckSolution(TNumberFormat{});
    EXPECT_EQ(Verdicts(), (std::vector{V::Correct, V::Correct, V::Wrong}));
}

TEST_F(ExerciseTest, SolvedStaysSolvedUntilReset) {
    for (int box : {5, 8, 19}) Click(box);
    ex.CheckSolution(TNumberFormat{});
    // Everything below rests on the solved state, so there is no point in going on without it.
    ASSERT_TRUE(ex.Solved());
    EXPECT_EQ(ex.Results[0].Text, "0.9895 [1]");

    // Box 5 is clicked off, box 1 takes its row and box 20 takes the tick from 19. Two rows now
    // hold wrong answers, which a check that still judged would mark.
    for (int box : {5, 1, 20}) Click(box);
    ex.CheckSolution(TNumberFormat{});  // withdrawn: must not re-judge the changed boxes
    EXPECT_EQ(Verdicts(), (std::vector{V::Correct, V::Correct, V::Correct}));
    EXPECT_TRUE(ex.ResultsShown);
    EXPECT_FALSE(ex.CheckOffered);

    ex.ResetExercise();
    EXPECT_EQ(Ticked(), std::vector<int>{});
    EXPECT_EQ(Verdicts(), (std::vector{V::None, V::None, V::None}));
    EXPECT_TRUE(ex.CheckOffered);
    EXPECT_FALSE(ex.ResultsShown);
    EXPECT_EQ(ex.Results[0].Text, "0.9895 [1]") << "a reset hides the result text, keeps it";
}

// What the practice record and the worked solution read: checks of one opening, and help.
TEST_F(ExerciseTest, CountsChecksAndHelpUntilReset) {
    // The worked solution is on offer once the task is solved or three checks have failed. Help
    // counts as used only when it was opened before solving.
    struct Case {
        const char* name;
        int failedChecks;
        bool solveAfter;
        bool helpBeforeSolving;
        int checks;
        bool offered;
        bool helpUsed;
    };
    const Case cases[] = {
        {"fresh", 0, false, false, 0, false, false},
        {"solved at once", 0, true, false, 1, true, false},
        {"two failed checks", 2, false, false, 2, false, false},
        {"third failed check offers help", 3, false, false, 3, true, false},
        {"help opened, then solved", 3, true, true, 4, true, true},
        {"help after solving is no help", 1, true, false, 2, true, false},
    };
    for (const auto& c : cases) {
        ex.ResetExercise();
        for (int i = 0; i < c.failedChecks; ++i) {
            Click(1 + i);  // a new wrong answer each time, or the check would not count
            ex.CheckSolution(TNumberFormat{});
        }
        if (c.helpBeforeSolving) ex.UseHelp();
        if (c.solveAfter) {
            // Each of these clicks leaves its row right whatever was tried before: the failed
            // tries tick only boxes 1 to 3, so box 5 moves the tick and never takes it off.
            for (int box : {5, 8, 19}) Click(box);
            ex.CheckSolution(TNumberFormat{});
            ex.CheckSolution(TNumberFormat{});  // withdrawn: not counted
            // Must leave HelpUsed as it was: still false in the last case, still true where help
            // had been opened before solving.
            ex.UseHelp();
        }
        EXPECT_EQ(ex.Checks, c.checks) << c.name;
        EXPECT_EQ(ex.WorkedSolutionOffered(), c.offered) << c.name;
        EXPECT_EQ(ex.HelpUsed, c.helpUsed) << c.name;
    }
    // The last case ends with two checks and no help used, so these lines mainly test the counter
    // and the offer. That a reset clears HelpUsed shows in the loop, where the last case follows
    // one that used help.
    ex.ResetExercise();
    EXPECT_EQ(ex.Checks, 0);
    EXPECT_FALSE(ex.HelpUsed);
    EXPECT_FALSE(ex.WorkedSolutionOffered());
}

// A mark is out of date exactly while its row holds another answer than the one it judged;
// the whole answer is checked while no row is. Task 1, rows "0,9" (boxes 1-5), "10" (6-10)
// and "1. krok" (16-20), right 5, 8 and 19.
TEST_F(ExerciseTest, KnowsWhichMarksAreOutOfDate) {
    struct Case {
        const char* name;
        std::vector<int> before;  // clicks before the check
        bool solve;               // the check is preceded by the right answer in every row
        std::vector<int> after;   // clicks after it
        std::vector<bool> changed;
    };
    const Case cases[] = {
        {"nothing clicked", {}, false, {}, {false, false, false}},
        {"a tick where there was none", {}, false, {7}, {false, true, false}},
        {"a tick moved", {1}, false, {2}, {true, false, false}},
        {"a tick taken away", {1}, false, {1}, {true, false, false}},
        {"moved and moved back", {1}, false, {2, 1}, {false, false, false}},
        {"two rows", {1, 16}, false, {6, 17}, {false, true, true}},
        {"solved, then changed", {}, true, {16}, {false, false, true}},
        {"solved, changed back", {}, true, {16, 19}, {false, false, false}},
    };
    for (const Case& c : cases) {
        ex.ResetExercise();
        // After a reset no row differs from a judged answer, yet the answer is not checked: a
        // check must have taken place as well.
        EXPECT_FALSE(ex.AnswerChecked()) << c.name << ": nothing is checked after a reset";
        for (int box : c.before) Click(box);
        // Cases that solve keep their earlier clicks empty. A 5 clicked before would be taken off
        // again by the 5 here, and the task would not be solved.
        if (c.solve)
            for (int box : {5, 8, 19}) Click(box);
        ex.CheckSolution(TNumberFormat{});
        EXPECT_TRUE(ex.AnswerChecked()) << c.name;
        // The answer counts, not the clicking: from box 1, the clicks 2, 1 end on the judged
        // answer, so the row is not out of date.
        for (int box : c.after) Click(box);
        std::vector<bool> changed;
        for (std::size_t r = 0; r < ex.RowCount(); ++r)
            changed.push_back(ex.Row(r).ChangedSinceCheck());
        EXPECT_EQ(changed, c.changed) << c.name;
        const bool any = std::find(changed.begin(), changed.end(), true) != changed.end();
        EXPECT_EQ(ex.AnswerChecked(), !any) << c.name;
        EXPECT_EQ(ex.Solved(), c.solve) << c.name << ": a change leaves a solved task solved";
        // Solved cases are left out because their check is withdrawn, so it would not bring a
        // changed row's mark up to date.
        if (!c.solve) {
            ex.CheckSolution(TNumberFormat{});
            EXPECT_TRUE(ex.AnswerChecked()) << c.name << ": a check makes every mark current";
        }
    }
}

// A check of the answer the last check judged counts no try: the record's checks and each
// row's failures, which lead the explanation on to its hint, stay as they were.
TEST_F(ExerciseTest, UnchangedRecheckCountsNothing) {
    Click(1);
    ex.CheckSolution(TNumberFormat{});
    const std::vector<int> failures{ex.Row(0).Failures, ex.Row(1).Failures, ex.Row(2).Failures};
    EXPECT_EQ(failures, (std::vector{1, 1, 1}));
    // Each round ends with box 1 alone ticked, as at the first check: no clicks, then away to 2
    // and back, then 6 on and off. The first element spells out its type so that the plain braces
    // after it can be read as vectors too.
    for (const std::vector<int>& clicks : {std::vector<int>{}, {2, 1}, {6, 6}}) {
        for (int box : clicks) Click(box);
        ex.CheckSolution(TNumberFormat{});
        EXPECT_EQ(ex.Checks, 1);
        EXPECT_EQ((std::vector{ex.Row(0).Failures, ex.Row(1).Failures, ex.Row(2).Failures}),
                  failures);
        EXPECT_EQ(Verdicts(), (std::vector{V::Wrong, V::Wrong, V::Wrong}));
    }
    // One changed row makes the whole answer new, so the check counts. The third row fails a
    // second time though it was not touched, while the second row is now right and keeps its one
    // failure: {2, 1, 2}.
    Click(8);
    ex.CheckSolution(TNumberFormat{});
    EXPECT_EQ(ex.Checks, 2);
    EXPECT_EQ((std::vector{ex.Row(0).Failures, ex.Row(1).Failures, ex.Row(2).Failures}),
              (std::vector{2, 1, 2}));
}

// The boxes refused include those just outside the rows: 11 follows the second value row, while 15
// and 21 lie on either side of the step row with 16 to 20.
TEST_F(ExerciseTest, FindBoxKnowsOnlyTheBoxesOfItsRows) {
    EXPECT_EQ(ex.FindBox(1), (TCellRef{0, 0}));
    EXPECT_EQ(ex.FindBox(10), (TCellRef{1, 4}));
    EXPECT_EQ(ex.FindBox(19), (TCellRef{2, 3}));
    for (int box : {0, 11, 15, 21, 35, 36}) EXPECT_FALSE(ex.FindBox(box)) << box;
}

struct RightBoxCase {
    const char* name;
    TRowKind kind;
    std::size_t index;
    int rightBox;
    int expectedCell;  // -1: the box is not in the row and must be refused
};

// GoogleTest finds this by the type's namespace and prints the case by name; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const RightBoxCase& c, std::ostream* os) { *os << c.name; }

class RightBoxTest : public ::testing::TestWithParam<RightBoxCase> {};

// Boxes are numbered from the first box of the row's kind and place; a right box named outside
// its row is refused rather than taken as some other cell.
TEST_P(RightBoxTest, RightBoxMustBeInItsRow) {
    const RightBoxCase& c = GetParam();
    // Filler for the cells: the expectations below concern box numbers and the right cell, not the
    // symbols.
    const std::array<TSymbol, kCellsPerRow> symbols{TSymbol{"F_0"}, TSymbol{"R_0"},
                                                    TSymbol{R"(F_\mathrm{S})"},
                                                    TSymbol{R"(R_\mathrm{S})"}, TSymbol{"N"}};
    // A refused row yields nothing to inspect, so these cases end here. That also keeps -1 from
    // reaching the cast to std::size_t below, where it would become a huge index.
    if (c.expectedCell < 0) {
        EXPECT_THROW(MakeChoiceRow(c.kind, c.index, "x", symbols, c.rightBox, "SPRÁVNĚ"),
                     std::invalid_argument);
        return;
    }
    const TChoiceRow row = MakeChoiceRow(c.kind, c.index, "x", symbols, c.rightBox, "SPRÁVNĚ");
    EXPECT_EQ(row.Correct, static_cast<std::size_t>(c.expectedCell));
    EXPECT_EQ(row.Cells[row.Correct].Box, c.rightBox);
    // Boxes in a row run on without a gap: with box 34 in cell 3, the row must hold 31 to 35.
    for (std::size_t i = 1; i < kCellsPerRow; ++i)
        EXPECT_EQ(row.Cells[i].Box, row.Cells[0].Box + static_cast<int>(i));
}

// Box 26 opens both the fourth value row and the third step row, so a number alone does not tell
// the kind of row. The refused boxes sit close to the edges: 5 and 6 on either side of the border
// between the first two value rows, 31 just past a step row that ends at 30.
const RightBoxCase kRightBoxCases[] = {
    {"FirstValueRowFirstBox", TRowKind::Value, 0, 1, 0},
    {"SecondValueRowLastBox", TRowKind::Value, 1, 10, 4},
    {"FourthValueRowStartsAt26", TRowKind::Value, 3, 26, 0},
    {"FifthValueRow", TRowKind::Value, 4, 34, 3},
    {"FirstStepRow", TRowKind::Step, 0, 19, 3},
    {"ThirdStepRowStartsAt26", TRowKind::Step, 2, 30, 4},
    {"BoxOfThePreviousRow", TRowKind::Value, 1, 5, -1},
    {"BoxOfTheNextRow", TRowKind::Value, 0, 6, -1},
    {"ValueBoxInAStepRow", TRowKind::Step, 0, 15, -1},
    {"BoxBeyondTheLastRow", TRowKind::Step, 2, 31, -1},
    {"NoSuchBox", TRowKind::Value, 0, 0, -1},
};

INSTANTIATE_TEST_SUITE_P(Rows, RightBoxTest, ::testing::ValuesIn(kRightBoxCases),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace drill
