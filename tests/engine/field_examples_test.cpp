#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/exercise.h"
#include "engine/answers/result_feedback.h"
#include "engine/numbers/unit_words.h"
#include "engine/tasks/variant_order.h"
#include "exercises/exercises.h"

namespace drill {
namespace {

const TNumberFormat kCzech{","};

// What a learner would type of an example: each of its forms ("2,5e-8 nebo 2,5·10^-8").
std::vector<std::string> TypedForms(const std::string& example) {
    constexpr std::string_view kOr = " nebo ";
    std::vector<std::string> forms;
    std::size_t from = 0;
    for (std::size_t at; (at = example.find(kOr, from)) != std::string::npos;
         from = at + kOr.size())
        forms.push_back(example.substr(from, at - from));
    forms.push_back(example.substr(from));
    return forms;
}

// A message's example is never an answer: typed into the field of any result of any variant,
// it is neither accepted nor taken for a rounding of the result.
TEST(FieldExamplesTest, NoExampleIsAnAnswerOfAnyVariant) {
    for (int task = 1; task <= 6; ++task) {
        for (int variant = kFirstVariant - 1; variant <= kLastVariant; ++variant) {
            // Variant 0 stands for the course's own numbers.
            const TExercise exercise =
                variant < kFirstVariant ? MakeExercise(task) : MakeVariant(task, variant);
            for (const TResultLine& line : exercise.Results) {
                TExampleTexts example;
                const TExpectedResult expected = ExpectedResult(line, kCzech, example);
                std::vector<std::string> typed = TypedForms(example.Written);
                typed.push_back(example.Power);
                for (const std::string& form : typed) {
                    const TResultVerdict verdict =
                        CheckTypedResult(form, expected, kCzech).Verdict;
                    ASSERT_NE(verdict, TResultVerdict::Accepted)
                        << "task " << task << " variant " << variant << " " << form;
                    ASSERT_NE(verdict, TResultVerdict::TooFewDigits)
                        << "task " << task << " variant " << variant << " " << form;
                }
            }
        }
    }
}

// Each example is a number the field reads, in every unit, as the learner would type it.
TEST(FieldExamplesTest, EveryExampleIsReadByItsField) {
    for (const TUnit unit : {TUnit::None, TUnit::Hours, TUnit::PerHour}) {
        const TExampleTexts example = ExampleNumber(unit, kCzech);
        for (const std::string& form : TypedForms(example.Written)) {
            const TTypedNumber read = ReadTypedNumber(form, UnitWordsFor(unit), kCzech);
            EXPECT_TRUE(read.Read()) << form;
        }
    }
    EXPECT_EQ(ExampleNumber(TUnit::PerHour, kCzech).Written, "2,5e-8 nebo 2,5·10^-8");
    EXPECT_EQ(ExampleNumber(TUnit::Hours, kCzech).Power, "2,5·10^-8");
    EXPECT_EQ(ExampleNumber(TUnit::None, TNumberFormat{"."}).Written, "0.1234");
}

}  // namespace
}  // namespace drill
