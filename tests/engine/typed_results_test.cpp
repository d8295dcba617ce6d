// A variant's results typed and checked: the model decides what counts, what is kept and when
// the task is solved.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/answers/typical_mistakes.h"
#include "exercises/exercises.h"

namespace drill {
namespace {

const TNumberFormat kCzech{","};

// Task 4, variant 148: T_S = 10 000 h and 82 %, λ = 0,00010000 1/h and t = 1984,51 h.
TExercise RowsRight() {
    TExercise exercise = MakeVariant(4, 148);
    for (std::size_t r = 0; r < exercise.RowCount(); ++r)
        exercise.ClickCell(r, exercise.Row(r).Correct);
    exercise.CheckSolution(kCzech);
    return exercise;
}

TEST(TypedResultsTest, RightRowsShowEmptyFieldsAndKeepTheCheck) {
    const TExercise exercise = RowsRight();
    EXPECT_TRUE(exercise.ResultsShown);
    ASSERT_EQ(exercise.Typed.size(), exercise.Results.size());
    EXPECT_TRUE(exercise.CheckOffered);
    EXPECT_FALSE(exercise.Solved());
    EXPECT_EQ(exercise.Checks, 1);
    // Nothing typed yet is nothing to check.
    TExercise again = exercise;
    again.CheckSolution(kCzech);
    EXPECT_EQ(again.Checks, 1);
    EXPECT_FALSE(again.Typed[0].Verdict.has_value());
}

struct TTypedCase {
    const char* name;
    const char* typed;  // into the time's field; the rate's is right
    TResultVerdict verdict;
    std::string message;
    int checks;  // after the rows' check and this one
};

void PrintTo(const TTypedCase& c, std::ostream* os) { *os << c.name; }

class TypedCheckTest : public ::testing::TestWithParam<TTypedCase> {};

TEST_P(TypedCheckTest, JudgesCountsAndKeepsWhatWasTyped) {
    const TTypedCase& c = GetParam();
    TExercise exercise = RowsRight();
    exercise.TypeResult(0, "0,0001000");
    exercise.TypeResult(1, c.typed);
    exercise.CheckSolution(kCzech);
    const TTypedResult& time = exercise.Typed[1];
    EXPECT_EQ(time.Typed, c.typed);
    EXPECT_EQ(time.Verdict, c.verdict);
    EXPECT_EQ(time.Message, c.message);
    EXPECT_EQ(time.Failures, c.verdict == TResultVerdict::Wrong ? 1 : 0);
    EXPECT_EQ(exercise.Checks, c.checks);
    EXPECT_EQ(exercise.Typed[0].Verdict, TResultVerdict::Accepted);
    EXPECT_EQ(exercise.Solved(), c.verdict == TResultVerdict::Accepted);
    // The same answer again counts nothing and changes nothing.
    exercise.CheckSolution(kCzech);
    EXPECT_EQ(exercise.Checks, c.checks);
}

const TTypedCase kTypedCases[] = {
    {"accepted", "1984,5 h", TResultVerdict::Accepted, "", 2},
    {"accepted_with_point_and_words", "1984.51 hodin", TResultVerdict::Accepted, "", 2},
    {"unreadable_counts_nothing", "abc", TResultVerdict::Unreadable,
     "Zadaný text není číslo. Zadejte číslo, např. 1295,5.", 1},
    {"too_few_digits_counts_nothing", "1980", TResultVerdict::TooFewDigits,
     "Uveďte výsledek přesněji, alespoň na 4 platné číslice.", 1},
    {"power_of_ten_named", "19845,1", TResultVerdict::Wrong, std::string(kPowerOfTenSentence), 2},
    {"no_known_mistake", "1500", TResultVerdict::Wrong, std::string(kNoMistakeSentence), 2},
};

INSTANTIATE_TEST_SUITE_P(Table, TypedCheckTest, ::testing::ValuesIn(kTypedCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(TypedResultsTest, AWrongRowHidesTheFieldsButKeepsWhatWasTyped) {
    TExercise exercise = RowsRight();
    exercise.TypeResult(1, "1984,5");
    exercise.ClickCell(0, exercise.Row(0).Correct);  // untick a right box
    exercise.CheckSolution(kCzech);
    EXPECT_FALSE(exercise.ResultsShown);
    exercise.ClickCell(0, exercise.Row(0).Correct);
    exercise.CheckSolution(kCzech);
    EXPECT_TRUE(exercise.ResultsShown);
    EXPECT_EQ(exercise.Typed[1].Typed, "1984,5");
    EXPECT_FALSE(exercise.Solved());
}

TEST(TypedResultsTest, ANewOpeningEmptiesTheFieldsAndTheCourseTaskTypesNothing) {
    TExercise exercise = RowsRight();
    exercise.TypeResult(1, "1984,5");
    exercise.ResetExercise();
    EXPECT_TRUE(exercise.Typed.empty());

    TExercise course = MakeExercise(4);
    EXPECT_FALSE(course.TypesResults());
    for (std::size_t r = 0; r < course.RowCount(); ++r) course.ClickCell(r, course.Row(r).Correct);
    course.CheckSolution(kCzech);
    EXPECT_TRUE(course.Solved());
    EXPECT_TRUE(course.Typed.empty());
}

// The results' ladder is the rows' ladder: a sentence, then with the second failure the step's
// formula with the numbers put in, then the worked solution. The check that found the rows
// right is no failure on the way.
TEST(TypedResultsTest, RepeatedFailuresBringTheFormulaThenTheWorkedSolution) {
    TExercise exercise = RowsRight();
    exercise.TypeResult(0, "0,0001000");
    const std::string& stepTex = exercise.StepRows[1].Worked.Tex;
    const char* const wrong[] = {"1500", "1600", "1700"};
    for (int failure = 1; failure <= 3; ++failure) {
        exercise.TypeResult(1, wrong[failure - 1]);
        exercise.CheckSolution(kCzech);
        const TTypedResult& time = exercise.Typed[1];
        EXPECT_EQ(time.Failures, failure);
        EXPECT_EQ(time.HintTex, failure >= 2 ? stepTex : "") << "failure " << failure;
        EXPECT_EQ(time.Message, kNoMistakeSentence);
        EXPECT_TRUE(exercise.Typed[0].HintTex.empty());
        EXPECT_EQ(exercise.WorkedSolutionOffered(), failure == 3) << "failure " << failure;
    }
    // Too few digits is no failure and asks only for digits.
    exercise.TypeResult(1, "1980");
    exercise.CheckSolution(kCzech);
    EXPECT_TRUE(exercise.Typed[1].HintTex.empty());
    exercise.TypeResult(1, "1984,51");
    exercise.CheckSolution(kCzech);
    EXPECT_TRUE(exercise.Solved());
    EXPECT_TRUE(exercise.Typed[1].HintTex.empty());
}

// Every result of every task has a step whose formula is its hint, and the hint stops where
// the step's own working out begins: "R_S(500 h) = e^{-…·500}", not "… = e^{-0,11}".
TEST(TypedResultsTest, EveryResultsHintIsItsStepWithTheNumbersPutIn) {
    for (int task = 1; task <= 6; ++task) {
        TExercise exercise = MakeVariant(task, 4711);
        for (std::size_t r = 0; r < exercise.RowCount(); ++r)
            exercise.ClickCell(r, exercise.Row(r).Correct);
        exercise.CheckSolution(kCzech);
        // Wrong for every result of these variants (12345 would be nearly task 5's 12248 h).
        for (const char* typed : {"34567", "45678"}) {
            for (std::size_t i = 0; i < exercise.Results.size(); ++i) exercise.TypeResult(i, typed);
            exercise.CheckSolution(kCzech);
        }
        for (std::size_t i = 0; i < exercise.Results.size(); ++i) {
            SCOPED_TRACE("task " + std::to_string(task) + " result " + std::to_string(i));
            const std::string& hint = exercise.Typed[i].HintTex;
            ASSERT_FALSE(hint.empty());
            bool ofItsStep = false;
            for (const TChoiceRow& step : exercise.StepRows)
                ofItsStep = ofItsStep || (step.Worked.Result == i &&
                                          (step.Worked.Tex.starts_with(hint) ||
                                           step.Worked.FromGiven == hint));
            EXPECT_TRUE(ofItsStep) << hint;
            // The hint leaves the last working out to the learner: one power of e, as given.
            const auto powers = hint.find("e^{");
            EXPECT_TRUE(powers == std::string::npos ||
                        hint.find("e^{", powers + 1) == std::string::npos)
                << hint;
        }
    }
}

// Task 4's time builds on λ: while λ's own field is not accepted, the time's hint puts in the
// given numbers alone (t = −ln R · T_S), so that it does not show λ's value.
TEST(TypedResultsTest, HintShowsNoEarlierResultWhileThatResultIsUnsolved) {
    TExercise exercise = MakeExercise(4);
    exercise.Variant = 1;  // typed results, with the course's numbers
    for (std::size_t r = 0; r < exercise.RowCount(); ++r)
        exercise.ClickCell(r, exercise.Row(r).Correct);
    exercise.CheckSolution(kCzech);
    for (const char* wrong : {"12345", "23456"}) {
        exercise.TypeResult(0, "1");
        exercise.TypeResult(1, wrong);
        exercise.CheckSolution(kCzech);
    }
    EXPECT_EQ(exercise.Typed[1].HintTex, R"(t = -\ln 0{,}96 \cdot 250\,000)");
    exercise.TypeResult(0, "4e-6");
    exercise.TypeResult(1, "34567");
    exercise.CheckSolution(kCzech);
    ASSERT_EQ(exercise.Typed[0].Verdict, TResultVerdict::Accepted);
    EXPECT_EQ(exercise.Typed[1].HintTex, exercise.StepRows[1].Worked.Tex);
    EXPECT_NE(exercise.Typed[1].HintTex.find("0{,}000004"), std::string::npos)
        << exercise.Typed[1].HintTex;
}

}  // namespace
}  // namespace drill
