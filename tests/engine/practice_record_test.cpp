#include "engine/practice_record.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "exercises/exercises.h"

namespace drill {

// Found by GoogleTest next to the type, for readable failures.
void PrintTo(const TOpeningResult& r, std::ostream* os) {
    *os << "outcome " << static_cast<int>(r.Outcome) << " after " << r.Checks << " checks";
}

namespace {

// One opening of task 1 as the learner works it, one letter per action; the opening ends
// where the letters end:
//   x  check with a new wrong answer  o  check with the right answer
//   r  check again, nothing changed   h  open the worked solution
struct OpeningCase {
    const char* name;
    const char* actions;
    TOpeningResult result;
};

constexpr TOpeningResult kNotSolved{TOutcome::NotSolved, 0};

const OpeningCase kOpenings[] = {
    {"LeftAtOnce", "", kNotSolved},
    {"LeftAfterWrongChecks", "xx", {TOutcome::NotSolved, 2}},
    {"HelpThenLeft", "h", kNotSolved},
    {"RightAtFirstCheck", "o", {TOutcome::SolvedAtFirstCheck, 1}},
    {"RightAtThirdCheck", "xxo", {TOutcome::SolvedAfterChecks, 3}},
    {"HelpBeforeFirstCheck", "ho", {TOutcome::SolvedWithHelp, 1}},
    {"HelpAfterAWrongCheck", "xho", {TOutcome::SolvedWithHelp, 2}},
    {"HelpAfterSolvingChangesNothing", "oh", {TOutcome::SolvedAtFirstCheck, 1}},
    {"WithdrawnCheckIsNotCounted", "xoo", {TOutcome::SolvedAfterChecks, 2}},
    {"UnchangedRecheckIsNotCounted", "xrrxr", {TOutcome::NotSolved, 2}},
    {"UnchangedRecheckThenRight", "xro", {TOutcome::SolvedAfterChecks, 2}},
};

class OpeningTest : public ::testing::TestWithParam<OpeningCase> {
protected:
    // Task 1: the right boxes are 5, 8 and 19; box 1 is wrong in the first row.
    TExercise ex = MakeExercise(1);

    void Tick(int box) {
        const auto at = ex.FindBox(box);
        ASSERT_TRUE(at.has_value()) << "box " << box;
        if (!ex.Row(at->Row).Cells[at->Cell].Checked) ex.ClickCell(at->Row, at->Cell);
    }
    void Work(const std::string& actions) {
        int wrong = 0;  // each wrong answer ticks the next wrong box of the first row: 1 to 4
        for (const char action : actions) {
            if (action == 'h') {
                ex.UseHelp();
                continue;
            }
            if (action == 'x') Tick(1 + wrong++ % 4);
            if (action == 'o')
                for (int box : {5, 8, 19}) Tick(box);
            ex.CheckSolution(TNumberFormat{});
        }
    }
};

TEST_P(OpeningTest, EndsWithItsResult) {
    // A previous opening with checks and help must not leak into this one.
    Work("xho");
    ex.ResetExercise();

    Work(GetParam().actions);
    EXPECT_EQ(OpeningResult(ex), GetParam().result);

    TTaskRecord record;
    record.Add(OpeningResult(ex));
    EXPECT_EQ(record.Best, GetParam().result);
    EXPECT_EQ(record.TimesSolved, GetParam().result.Outcome == TOutcome::NotSolved ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Openings, OpeningTest, ::testing::ValuesIn(kOpenings),
                         [](const auto& row) { return std::string(row.param.name); });

struct RecordCase {
    const char* name;
    std::vector<TOpeningResult> openings;
    TTaskRecord record;
};

constexpr TOpeningResult kFirst{TOutcome::SolvedAtFirstCheck, 1};
constexpr TOpeningResult kAfter2{TOutcome::SolvedAfterChecks, 2};
constexpr TOpeningResult kAfter3{TOutcome::SolvedAfterChecks, 3};
constexpr TOpeningResult kHelp{TOutcome::SolvedWithHelp, 1};

const RecordCase kRecords[] = {
    {"NeverOpened", {}, {0, std::nullopt}},
    {"OnlyLeft", {kNotSolved, kNotSolved}, {0, kNotSolved}},
    {"FewerChecksAreBetter", {kAfter3, kAfter2, kAfter3}, {3, kAfter2}},
    {"FirstCheckBeatsEverything", {kAfter2, kFirst, kHelp, kNotSolved}, {3, kFirst}},
    {"AloneBeatsHelpEvenWithMoreChecks", {kHelp, kAfter3}, {2, kAfter3}},
    {"HelpBeatsLeaving", {kNotSolved, kHelp, kNotSolved}, {1, kHelp}},
};

class RecordTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(RecordTest, KeepsBestResultAndCountsSolvedOpenings) {
    TTaskRecord record;
    for (const TOpeningResult& opening : GetParam().openings) record.Add(opening);
    EXPECT_EQ(record.TimesSolved, GetParam().record.TimesSolved);
    EXPECT_EQ(record.Best, GetParam().record.Best);
}

INSTANTIATE_TEST_SUITE_P(Records, RecordTest, ::testing::ValuesIn(kRecords),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace drill
