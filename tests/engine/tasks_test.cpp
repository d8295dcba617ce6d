#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/exercise.h"
#include "exercises/exercises.h"
#include "support/task_answers.h"

namespace drill::test {

void PrintTo(const TTaskAnswer& c, std::ostream* os) { *os << "task " << c.Task; }

namespace {

class TaskTest : public ::testing::TestWithParam<TTaskAnswer> {
protected:
    // The answers' result texts are written as on a Czech desktop.
    static inline const TNumberFormat kComma{","};

    static void Click(TExercise& ex, int box) {
        const auto at = ex.FindBox(box);
        ASSERT_TRUE(at.has_value()) << "box " << box;
        ex.ClickCell(at->Row, at->Cell);
    }
};

TEST_P(TaskTest, RightBoxesSolveTheTask) {
    const TTaskAnswer& c = GetParam();
    TExercise ex = MakeExercise(c.Task);
    ASSERT_EQ(ex.RowCount(), c.RightBoxes.size());
    for (int box : c.RightBoxes) Click(ex, box);
    ex.CheckSolution(kComma);

    for (std::size_t r = 0; r < ex.RowCount(); ++r)
        EXPECT_EQ(ex.Row(r).Verdict, TVerdict::Correct) << "row " << r;
    EXPECT_TRUE(ex.ResultsShown);
    EXPECT_FALSE(ex.CheckOffered);
    std::vector<std::string> texts;
    for (const auto& line : ex.Results) texts.push_back(line.Text);
    EXPECT_EQ(texts, c.Results);
}

TEST_P(TaskTest, OneWrongRowIsMarkedAloneAndComputesNothing) {
    const TTaskAnswer& c = GetParam();
    for (std::size_t wrong = 0; wrong < c.RightBoxes.size(); ++wrong) {
        TExercise ex = MakeExercise(c.Task);
        for (std::size_t r = 0; r < ex.RowCount(); ++r) {
            const auto& row = ex.Row(r);
            // In the wrong row, tick the cell right of the right one.
            const std::size_t cell = r == wrong ? (row.Correct + 1) % kCellsPerRow : row.Correct;
            ex.ClickCell(r, cell);
        }
        ex.CheckSolution(kComma);
        for (std::size_t r = 0; r < ex.RowCount(); ++r)
            EXPECT_EQ(ex.Row(r).Verdict, r == wrong ? TVerdict::Wrong : TVerdict::Correct)
                << "task " << c.Task << ", wrong row " << wrong << ", row " << r;
        EXPECT_TRUE(ex.CheckOffered);
        EXPECT_FALSE(ex.ResultsShown);
        for (const auto& line : ex.Results) EXPECT_EQ(line.Text, "");
    }
}

TEST_P(TaskTest, BoxesAreUniqueAndInTheirWindowsRange) {
    const TExercise ex = MakeExercise(GetParam().Task);
    std::set<int> seen;
    for (std::size_t r = 0; r < ex.RowCount(); ++r) {
        const auto& row = ex.Row(r);
        EXPECT_LT(row.Correct, kCellsPerRow);
        for (const auto& cell : row.Cells) {
            EXPECT_GE(cell.Box, kFirstBox);
            EXPECT_LE(cell.Box, kLastBox);
            EXPECT_TRUE(seen.insert(cell.Box).second) << "box " << cell.Box << " twice";
        }
    }
}

// Whether a row changed since its check is told by the symbol ticked, which holds only while
// no row shows a symbol twice.
TEST_P(TaskTest, NoRowShowsASymbolTwice) {
    const TExercise ex = MakeExercise(GetParam().Task);
    for (std::size_t r = 0; r < ex.RowCount(); ++r) {
        const auto& cells = ex.Row(r).Cells;
        for (std::size_t a = 0; a < kCellsPerRow; ++a)
            for (std::size_t b = a + 1; b < kCellsPerRow; ++b)
                EXPECT_FALSE(cells[a].Symbol == cells[b].Symbol)
                    << "row " << ex.Row(r).Caption << ", boxes " << cells[a].Box << " and "
                    << cells[b].Box;
    }
}

INSTANTIATE_TEST_SUITE_P(AllTasks, TaskTest, ::testing::ValuesIn(kTaskAnswers),
                         [](const auto& p) { return "Task" + std::to_string(p.param.Task); });

// Texts shown to the learner that are easy to get subtly wrong.
TEST(TaskTextTest, MarksAndBlanksAreKept) {
    const TExercise two = MakeExercise(2);
    std::vector<std::string> marks;
    for (std::size_t r = 0; r < two.RowCount(); ++r) marks.push_back(two.Row(r).PositiveMark);
    EXPECT_EQ(marks, std::vector<std::string>(two.RowCount(), "SPRÁVNĚ"));
    EXPECT_EQ(MakeExercise(3).Row(3).PositiveMark, "SPRÁVNĚ");
    EXPECT_EQ(MakeExercise(6).Row(4).PositiveMark, "SPRÁVNĚ");
    EXPECT_EQ(MakeExercise(6).TaskText.size(), 4u);
    EXPECT_EQ(MakeExercise(6).TaskText.back(), "");
    EXPECT_EQ(MakeExercise(5).Results.at(1).Caption, "Střední doba bezporuchového provozu = ");
    EXPECT_EQ(MakeExercise(3).ValueRows.at(0).Caption, "0,0001818 [1/h]");
}

// No line of a task's text starts with a blank, and no text of a task has two blanks in a
// row: the course's sheets had them as typing slips.
TEST(TaskTextTest, NoStrayBlanks) {
    for (int n = 1; n <= kExerciseCount; ++n) {
        const TExercise ex = MakeExercise(n);
        std::vector<std::string> texts = ex.TaskText;
        texts.insert(texts.end(), ex.SelectionText.begin(), ex.SelectionText.end());
        for (const TResultLine& line : ex.Results) texts.push_back(line.Caption);
        for (const std::string& text : texts) {
            EXPECT_FALSE(text.starts_with(' ')) << "task " << n << ": \"" << text << "\"";
            EXPECT_EQ(text.find("  "), std::string::npos) << "task " << n << ": \"" << text << "\"";
        }
    }
}

// The given rates are written as powers of ten, as the task text gives them: "10e-6" would read
// as 1·10⁻⁵.
TEST(TaskTextTest, Task2RatesArePowersOfTen) {
    const TExercise two = MakeExercise(2);
    EXPECT_EQ(two.ValueRows.at(2).Caption, "10⁻⁶ [1/h]");
    EXPECT_EQ(two.ValueRows.at(4).Caption, "10⁻⁷ [1/h]");
    EXPECT_NE(two.TaskText.at(1).find("10⁻⁶ h⁻¹"), std::string::npos);
    EXPECT_NE(two.TaskText.at(1).find("10⁻⁷ h⁻¹"), std::string::npos);
}

TEST(TaskTextTest, FreshExerciseIsReset) {
    for (int n = 1; n <= kExerciseCount; ++n) {
        const TExercise ex = MakeExercise(n);
        EXPECT_EQ(ex.Number, n);
        EXPECT_TRUE(ex.CheckOffered);
        EXPECT_FALSE(ex.ResultsShown);
    }
}

}  // namespace
}  // namespace drill::test
