// The data of the worked solution: every result is reached by one step, in order, and the value
// the solution shows is the text a successful check writes, under either decimal separator.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/exercise.h"
#include "engine/tex/formula_speech.h"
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

// Task 4's time divides by λ where 1/T_S is a short decimal; where it is none (1/15 000 h is
// 0,0000666…), a cut-off λ in the step would give another time: the step works the time from
// T_S itself, as the hint does while λ is not yet solved.
struct TTask4TimeCase {
    const char* Name;
    int Variant;  // of support/variant_answers.h: 100 000 h and 15 000 h, both 87 %
    const char* Tex;
    const char* FromGiven;
};

void PrintTo(const TTask4TimeCase& c, std::ostream* os) { *os << c.Name; }

class Task4TimeStepTest : public ::testing::TestWithParam<TTask4TimeCase> {};

TEST_P(Task4TimeStepTest, PutsInTheRateOnlyWhereItIsExact) {
    const TTask4TimeCase& c = GetParam();
    const TExercise four = MakeVariant(4, c.Variant);
    const TWorkedStep& time = four.StepRows.at(1).Worked;
    EXPECT_EQ(time.Tex, c.Tex);
    EXPECT_EQ(time.FromGiven, c.FromGiven);
    EXPECT_EQ(time.Result, 1u);
}

const TTask4TimeCase kTask4TimeCases[] = {
    {"short_rate", 1, R"(t = \frac{-\ln 0{,}87}{0{,}00001})", R"(t = -\ln 0{,}87 \cdot 100\,000)"},
    {"endless_rate", 2, R"(t = -\ln 0{,}87 \cdot 15\,000)", ""},
};

INSTANTIATE_TEST_SUITE_P(Table, Task4TimeStepTest, ::testing::ValuesIn(kTask4TimeCases),
                         [](const auto& p) { return std::string(p.param.Name); });

// A variant's value that its digits hold exactly is written without trailing zeros; one they
// round keeps every digit its pattern gives, zeros included, which the reader counts.
struct TExactZerosCase {
    const char* name;
    double value;
    const char* pattern;
    const char* text;
};

void PrintTo(const TExactZerosCase& c, std::ostream* os) { *os << c.name; }

class ExactZerosTest : public ::testing::TestWithParam<TExactZerosCase> {};

TEST_P(ExactZerosTest, DropsOnlyTheZerosOfAnExactValue) {
    const TExactZerosCase& c = GetParam();
    const TResultLine line{"", [v = c.value] { return v; }, c.pattern, " [hodin]", {}};
    TResultLine dropping = line;
    dropping.DropsExactZeros = true;
    EXPECT_EQ(ResultText(dropping, TNumberFormat{","}), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExactZerosTest,
    ::testing::Values(TExactZerosCase{"WholeHours", 40000, "%4.5f", "40000 [hodin]"},
                      TExactZerosCase{"ExactRate", 1.0 / 100000, "%4.8f", "0,00001 [hodin]"},
                      TExactZerosCase{"ExactHalf", 347.5, "%4.3f", "347,5 [hodin]"},
                      TExactZerosCase{"RoundedKeepsItsZeros", 2.943e-6 * 2.718281828459045,
                                      "%4.9f", "0,000008000 [hodin]"},
                      TExactZerosCase{"RoundedWhole", 19495.7257, "%4.0f", "19496 [hodin]"},
                      TExactZerosCase{"RoundedTenths", 1010.3, "%4.1f", "1010,3 [hodin]"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ExactZerosTest, TheCoursesPatternsStay) {
    const TResultLine line{"", [] { return 40000.0; }, "%4.5f", "  [hodin]", {}};
    EXPECT_EQ(ResultText(line, TNumberFormat{","}), "40000,00000  [hodin]");
}

}  // namespace
}  // namespace drill
