// The data of the worked solution: every result is reached by one step, in order, and the value
// the solution shows is the text a successful check writes, under either decimal separator.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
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

struct TResultTexts {
    const char* Name;
    const char* Separator;
    // Each task's results top to bottom, as the worked solution shows them.
    std::vector<std::vector<std::string>> Texts;
};

void PrintTo(const TResultTexts& c, std::ostream* os) { *os << c.Name; }

class ResultTextTest : public ::testing::TestWithParam<TResultTexts> {};

TEST_P(ResultTextTest, IsWhatASuccessfulCheckWrites) {
    const TNumberFormat format{GetParam().Separator};
    ASSERT_EQ(GetParam().Texts.size(), static_cast<std::size_t>(kExerciseCount));
    for (int task = 1; task <= kExerciseCount; ++task) {
        TExercise ex = MakeExercise(task);
        for (std::size_t r = 0; r < ex.RowCount(); ++r) ex.ClickCell(r, ex.Row(r).Correct);
        ex.CheckSolution(format);
        ASSERT_TRUE(ex.Solved());
        const std::vector<std::string>& expected = GetParam().Texts[task - 1];
        ASSERT_EQ(ex.Results.size(), expected.size()) << "task " << task;
        for (std::size_t i = 0; i < ex.Results.size(); ++i) {
            EXPECT_EQ(ex.Results[i].Text, expected[i]) << "task " << task;
            EXPECT_EQ(ResultText(ex.Results[i], format), expected[i]) << "task " << task;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Separators, ResultTextTest,
    ::testing::Values(
        TResultTexts{"Comma",
                     ",",
                     {{"0,9895 [1]"},
                      {"0,9608 [1]"},
                      {"0,000494 [1/h]"},
                      {"0,00000400 [1/hodina]", "10205,50 [hodin]"},
                      {"0,000446 [1/hodina]", "2240,7101 [hodin]"},
                      {"0,882497 [1]", "0,000221 [1/hodina]", "4000,00000  [hodin]"}}},
        TResultTexts{"Point",
                     ".",
                     {{"0.9895 [1]"},
                      {"0.9608 [1]"},
                      {"0.000494 [1/h]"},
                      {"0.00000400 [1/hodina]", "10205.50 [hodin]"},
                      {"0.000446 [1/hodina]", "2240.7101 [hodin]"},
                      {"0.882497 [1]", "0.000221 [1/hodina]", "4000.00000  [hodin]"}}}),
    [](const auto& p) { return std::string(p.param.Name); });

// Task 2 with its rates as the task text gives them: λ_S = 4·10⁻⁵ per hour over 1000 hours.
TEST(WorkedStepsTest, Task2UsesTheRatesOfTheTaskText) {
    const TExercise two = MakeExercise(2);
    EXPECT_EQ(ResultText(two.Results.at(0), TNumberFormat{","}), "0,9608 [1]");
    EXPECT_NE(two.StepRows.at(0).Worked.Tex.find(R"(= 4 \cdot 10^{-5})"), std::string::npos);
    EXPECT_NE(two.StepRows.at(1).Worked.Tex.find(R"(\mathrm{e}^{-0{,}04})"), std::string::npos);
}

}  // namespace
}  // namespace drill
