#include <gtest/gtest.h>

#include <set>
#include <ostream>
#include <string>
#include <vector>

#include "engine/exercise.h"
#include "engine/format_result.h"
#include "exercises/exercises.h"

namespace drill {
namespace {

struct TaskCase {
    int number;
    std::vector<int> rightBoxes;  // in check order
    std::vector<std::string> results;
};

// Results as a learner sees them under Czech regional settings.
const TaskCase kTasks[] = {
    {1, {5, 8, 19}, {"0,9895 [1]"}},
    {2, {2, 7, 11, 26, 34, 20, 23}, {"0,9608 [1]"}},
    {3, {5, 18, 25, 26}, {"0,000494 [1/h]"}},
    {4, {3, 7, 19, 23}, {"0,00000400 [1/hodina]", "10205,50 [hodin]"}},
    {5, {4, 6, 19, 22}, {"0,000446 [1/hodina]", "2240,7101 [hodin]"}},
    {6, {1, 10, 17, 21, 27}, {"0,882497 [1]", "0,000221 [1/hodin]", "4000,00000  [hodin]"}},
};

void PrintTo(const TaskCase& c, std::ostream* os) { *os << "task " << c.number; }

class TaskTest : public ::testing::TestWithParam<TaskCase> {
protected:
    void SetUp() override { DecimalSeparator = ","; }
    void TearDown() override { DecimalSeparator = "."; }

    static void Click(TExercise& ex, int box) {
        const auto at = ex.FindBox(box);
        ASSERT_TRUE(at.has_value()) << "box " << box;
        ex.ClickCell(at->Row, at->Cell);
    }
};

TEST_P(TaskTest, RightBoxesSolveTheTask) {
    const TaskCase& c = GetParam();
    TExercise ex = MakeExercise(c.number);
    ASSERT_EQ(ex.RowCount(), c.rightBoxes.size());
    for (int box : c.rightBoxes) Click(ex, box);
    ex.CheckSolution();

    for (std::size_t r = 0; r < ex.RowCount(); ++r)
        EXPECT_EQ(ex.Row(r).Verdict, TVerdict::Correct) << "row " << r;
    EXPECT_TRUE(ex.ResultsShown);
    EXPECT_FALSE(ex.CheckOffered);
    std::vector<std::string> texts;
    for (const auto& line : ex.Results) texts.push_back(line.Text);
    EXPECT_EQ(texts, c.results);
}

TEST_P(TaskTest, OneWrongRowIsMarkedAloneAndComputesNothing) {
    const TaskCase& c = GetParam();
    for (std::size_t wrong = 0; wrong < c.rightBoxes.size(); ++wrong) {
        TExercise ex = MakeExercise(c.number);
        for (std::size_t r = 0; r < ex.RowCount(); ++r) {
            const auto& row = ex.Row(r);
            // In the wrong row, tick the cell right of the right one.
            const std::size_t cell = r == wrong ? (row.Correct + 1) % kCellsPerRow : row.Correct;
            ex.ClickCell(r, cell);
        }
        ex.CheckSolution();
        for (std::size_t r = 0; r < ex.RowCount(); ++r)
            EXPECT_EQ(ex.Row(r).Verdict, r == wrong ? TVerdict::Wrong : TVerdict::Correct)
                << "task " << c.number << ", wrong row " << wrong << ", row " << r;
        EXPECT_TRUE(ex.CheckOffered);
        EXPECT_FALSE(ex.ResultsShown);
        for (const auto& line : ex.Results) EXPECT_EQ(line.Text, "");
    }
}

TEST_P(TaskTest, BoxesAreUniqueAndInTheirWindowsRange) {
    const TExercise ex = MakeExercise(GetParam().number);
    std::set<int> seen;
    std::set<int> labels;
    for (std::size_t r = 0; r < ex.RowCount(); ++r) {
        const auto& row = ex.Row(r);
        EXPECT_LT(row.Correct, kCellsPerRow);
        for (const auto& cell : row.Cells) {
            EXPECT_GE(cell.Box, kFirstBox);
            EXPECT_LE(cell.Box, kLastBox);
            EXPECT_TRUE(seen.insert(cell.Box).second) << "box " << cell.Box << " twice";
        }
        EXPECT_TRUE(labels.insert(row.PositiveLabel).second);
        EXPECT_TRUE(labels.insert(row.NegativeLabel).second);
    }
    for (const auto& line : ex.Results) {
        EXPECT_TRUE(labels.insert(line.CaptionLabel).second);
        EXPECT_TRUE(labels.insert(line.ValueLabel).second);
    }
    EXPECT_TRUE(labels.insert(ex.ResultsHeadingLabel).second);
}

INSTANTIATE_TEST_SUITE_P(AllTasks, TaskTest, ::testing::ValuesIn(kTasks),
                         [](const auto& p) { return "Task" + std::to_string(p.param.number); });

// Texts shown to the learner that are easy to get subtly wrong.
TEST(TaskTextTest, MarksAndBlanksAreKept) {
    const TExercise two = MakeExercise(2);
    std::vector<std::string> marks;
    for (std::size_t r = 0; r < two.RowCount(); ++r) marks.push_back(two.Row(r).PositiveMark);
    EXPECT_EQ(marks, (std::vector<std::string>{"SPRÁVNĚ", "SPRÁVNĚ", "SPRAVNĚ", "SPRAVNĚ",
                                               "SPRAVNĚ", "SPRÁVNĚ", "SPRÁVNĚ"}));
    EXPECT_EQ(two.TaskText.at(3).front(), ' ');
    EXPECT_EQ(MakeExercise(3).Row(3).PositiveMark, "SPRAVNĚ");
    EXPECT_EQ(MakeExercise(6).Row(4).PositiveMark, "SPRAVNĚ");
    EXPECT_EQ(MakeExercise(6).TaskText.size(), 4u);
    EXPECT_EQ(MakeExercise(6).TaskText.back(), "");
    EXPECT_EQ(MakeExercise(5).Results.at(1).Caption, "Střední doba bezporuchového provozu  =");
    EXPECT_EQ(MakeExercise(3).ValueRows.at(0).Caption, "0.0001818 [1/h]");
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
}  // namespace drill
