// The data of the worked solution: every result is reached by one step, in order, and the value
// the solution shows is the text a successful check writes, under either decimal separator.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/exercise.h"
#include "engine/formula_speech.h"
#include "exercises/exercises.h"

namespace drill {
namespace {

TEST(WorkedStepsTest, StepsReachEveryResultOnceInOrder) {
    for (int task = 1; task <= kExerciseCount; ++task) {
        const TExercise ex = MakeExercise(task);
        std::vector<std::size_t> reached;
        for (const TChoiceRow& row : ex.StepRows) {
            EXPECT_FALSE(row.Worked.Tex.empty()) << "task " << task << " " << row.Caption;
            EXPECT_TRUE(SpeakTex(row.Worked.Tex)) << "task " << task << " " << row.Caption;
            if (row.Worked.Result) reached.push_back(*row.Worked.Result);
        }
        std::vector<std::size_t> all;
        for (std::size_t i = 0; i < ex.Results.size(); ++i) all.push_back(i);
        EXPECT_EQ(reached, all) << "task " << task;
        EXPECT_FALSE(ex.StepRows.back().Worked.Result == std::nullopt) << "task " << task;
    }
}

class ResultTextTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ResultTextTest, IsWhatASuccessfulCheckWrites) {
    const TNumberFormat format{GetParam()};
    for (int task = 1; task <= kExerciseCount; ++task) {
        TExercise ex = MakeExercise(task);
        for (std::size_t r = 0; r < ex.RowCount(); ++r) ex.ClickCell(r, ex.Row(r).Correct);
        ex.CheckSolution(format);
        ASSERT_TRUE(ex.Solved());
        for (const TResultLine& line : ex.Results) {
            EXPECT_EQ(ResultText(line, format), line.Text) << "task " << task;
            EXPECT_NE(line.Text.find(GetParam()), std::string::npos) << line.Text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, ResultTextTest, ::testing::Values(",", "."),
                         [](const auto& p) {
                             return std::string(p.param) == "," ? "Comma" : "Point";
                         });

// Task 2 with its rates as the task text gives them: λ_S = 4·10⁻⁵ per hour over 1000 hours.
TEST(WorkedStepsTest, Task2UsesTheRatesOfTheTaskText) {
    const TExercise two = MakeExercise(2);
    EXPECT_EQ(ResultText(two.Results.at(0), TNumberFormat{","}), "0,9608 [1]");
    EXPECT_NE(two.StepRows.at(0).Worked.Tex.find(R"(= 4 \cdot 10^{-5})"), std::string::npos);
    EXPECT_NE(two.StepRows.at(1).Worked.Tex.find("e^{-0{,}04}"), std::string::npos);
}

}  // namespace
}  // namespace drill
