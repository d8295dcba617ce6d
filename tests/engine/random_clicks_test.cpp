#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/exercise.h"
#include "exercises/exercises.h"

namespace drill {
namespace {

bool EveryRowCorrect(const TExercise& ex) {
    for (std::size_t r = 0; r < ex.RowCount(); ++r)
        if (ex.Row(r).Verdict != TVerdict::Correct) return false;
    return true;
}

// Long random sessions of clicks, checks and resets; the invariants hold after every step.
TEST(RandomClicksTest, InvariantsHoldAfterEveryOperation) {
    constexpr int kSessionsPerTask = 20;
    constexpr int kStepsPerSession = 400;
    int solvedSteps = 0;
    for (int task = 1; task <= kExerciseCount; ++task) {
        for (int session = 0; session < kSessionsPerTask; ++session) {
            std::mt19937 random(static_cast<unsigned>(task * 1000 + session));
            TExercise ex = MakeExercise(task);
            bool solved = false;
            for (int step = 0; step < kStepsPerSession; ++step) {
                const auto roll = random() % 100;
                if (roll < 3) {
                    ex.ResetExercise();
                    solved = false;
                } else if (roll < 15) {
                    ex.CheckSolution(TNumberFormat{});
                    solved = solved || EveryRowCorrect(ex);
                } else if (roll < 50) {
                    // Lean towards right answers so that sessions do get solved.
                    const std::size_t r = random() % ex.RowCount();
                    ex.ClickCell(r, ex.Row(r).Correct);
                } else {
                    ex.ClickCell(random() % ex.RowCount(), random() % kCellsPerRow);
                }

                SCOPED_TRACE(::testing::Message() << "task " << task << " session " << session
                                                  << " step " << step);
                for (std::size_t r = 0; r < ex.RowCount(); ++r) {
                    const auto& cells = ex.Row(r).Cells;
                    ASSERT_LE(std::count_if(cells.begin(), cells.end(),
                                            [](const TChoiceCell& c) { return c.Checked; }),
                              1);
                }
                solvedSteps += solved ? 1 : 0;
                ASSERT_EQ(ex.ResultsShown, solved);
                ASSERT_EQ(ex.CheckOffered, !solved);
                if (ex.ResultsShown) {
                    ASSERT_TRUE(EveryRowCorrect(ex));
                }
            }
        }
    }
    EXPECT_GT(solvedSteps, kExerciseCount * kSessionsPerTask) << "sessions rarely got solved";
}

}  // namespace
}  // namespace drill
