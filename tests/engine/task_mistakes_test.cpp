// Each task's own wrong computations: typed into a result's field, each is named by its
// sentence, for the course's numbers and for the variants alike.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/answers/result_feedback.h"
#include "engine/answers/typical_mistakes.h"
#include "engine/tasks/variant_order.h"
#include "exercises/compiled_tasks.h"
#include "exercises/exercises.h"

namespace drill {
namespace {

const TNumberFormat kCzech{","};

TResultFeedback Check(const TExercise& exercise, std::size_t line, std::string_view typed) {
    TExampleTexts example;
    return CheckTypedResult(typed, ExpectedResult(exercise.Results.at(line), kCzech, example),
                            kCzech);
}

struct TMistakeCase {
    const char* name;
    int task;
    std::size_t line;
    const char* typed;  // computed by hand from the course's numbers, as a learner would
    std::string_view sentence;
    TResultVerdict verdict = TResultVerdict::Wrong;
};

void PrintTo(const TMistakeCase& c, std::ostream* os) { *os << c.name; }

class TaskMistakeTest : public ::testing::TestWithParam<TMistakeCase> {};

TEST_P(TaskMistakeTest, TypedMistakeIsNamed) {
    const TMistakeCase& c = GetParam();
    const TResultFeedback feedback = Check(MakeExercise(c.task), c.line, c.typed);
    EXPECT_EQ(feedback.Verdict, c.verdict);
    EXPECT_EQ(feedback.Message, c.sentence);
    EXPECT_EQ(feedback.SpokenMessage, SpokenSentence(c.sentence));
}

// Task 1: R_S = 0,9, N = 10, R_0 = 0,9895. Task 2: λ_S = 4·10⁻⁵ 1/h, t = 1000 h, R_S = 0,9608.
// Task 3: f = 0,0001818 1/h, λ = 0,0004942 1/h. Task 4: T_S = 250 000 h, 96 %, t = 10 205,50 h.
// Task 5: α = 0,8, T_α = 500 h, λ = 0,0004463 1/h, T_S = 2240,71 h. Task 6: λ = 0,00025 1/h,
// t = 500 h, R = 0,882497, f = 0,0002206 1/h, T_S = 4000 h.
const TMistakeCase kCases[] = {
    {"task1_product_instead_of_root", 1, 0, "9", kProductInsteadOfRootSentence},
    {"task1_quotient_instead_of_root", 1, 0, "0,09", kQuotientInsteadOfRootSentence},
    {"task1_power_instead_of_root", 1, 0, "0,3487", kPowerInsteadOfRootSentence},
    {"task1_approximation", 1, 0, "0,9900", kApproximationSentence},
    {"task1_complement", 1, 0, "0,0105", kComplementSentence},
    {"task1_system_instead_of_element", 1, 0, "0,9", kSystemInsteadOfElementSentence},
    {"task1_percent", 1, 0, "98,95", kPercentSentence},
    {"task1_comma_slipped", 1, 0, "9,895", kProbabilityPowerOfTenSentence},
    {"task2_ten_instead_of_e", 2, 0, "0,9120", kTenInsteadOfESentence},
    {"task2_one_circuit_of_each", 2, 0, "0,9989", kOneOfEachSentence},
    {"task2_complement", 2, 0, "0,0392", kComplementSentence},
    {"task2_only_first_group", 2, 0, "0,9704", kOneGroupSentence},
    {"task2_only_second_group", 2, 0, "0,99005", kOneGroupSentence},
    {"task2_e_rounded", 2, 0, "0,9610", kNearlySentence, TResultVerdict::Nearly},
    {"task3_hours_instead_of_rate", 3, 0, "2023,5", kHoursInsteadOfRateSentence},
    {"task3_multiplied_instead_of_divided", 3, 0, "6,688e-5", kMultipliedInsteadOfDividedSentence},
    {"task3_power_of_ten_off", 3, 0, "0,004942", kPowerOfTenSentence},
    {"task3_density_typed_back", 3, 0, "0,0001818", kDensityAsRateSentence},
    {"task3_e_rounded", 3, 0, "4,9086e-4", kNearlySentence, TResultVerdict::Nearly},
    {"task4_hours_instead_of_rate", 4, 0, "250 000", kHoursInsteadOfRateSentence},
    {"task4_rate_power_of_ten_off", 4, 0, "4·10^-5", kPowerOfTenSentence},
    {"task4_common_logarithm", 4, 1, "4432,19 h", kCommonLogarithmSentence},
    {"task4_failure_instead_of_reliability", 4, 1, "804 719", kFailureInsteadOfReliabilitySentence},
    {"task4_exponent_instead_of_time", 4, 1, "0,04082", kExponentInsteadOfTimeSentence},
    {"task4_rate_instead_of_hours", 4, 1, "4e-6", kRateInsteadOfHoursSentence},
    {"task4_hours_in_thousands", 4, 1, "10,2055", kPowerOfTenSentence},
    {"task4_opposite_sign", 4, 1, "-10 205,5", kOppositeSignSentence},
    {"task5_rate_common_logarithm", 5, 0, "0,0001938", kCommonLogarithmSentence},
    {"task5_rate_from_failure", 5, 0, "0,003219", kFailureInsteadOfAlphaSentence},
    {"task5_rate_opposite_sign", 5, 0, "-0,0004463", kOppositeSignSentence},
    {"task5_hours_instead_of_rate", 5, 0, "2240,71", kHoursInsteadOfRateSentence},
    {"task5_mean_time_common_logarithm", 5, 1, "5159,43 hodin", kCommonLogarithmSentence},
    {"task5_mean_time_from_failure", 5, 1, "310,667", kFailureInsteadOfAlphaSentence},
    {"task5_mean_time_opposite_sign", 5, 1, "-2240,71", kOppositeSignSentence},
    {"task5_rate_instead_of_hours", 5, 1, "0,0004463", kRateInsteadOfHoursSentence},
    {"task6_ten_instead_of_e", 6, 0, "0,7499", kTenInsteadOfESentence},
    {"task6_e_rounded", 6, 0, "0,88324", kNearlySentence, TResultVerdict::Nearly},
    {"task6_reliability_instead_of_density", 6, 1, "0,8825", kReliabilityInsteadOfDensitySentence},
    {"task6_density_ten_instead_of_e", 6, 1, "0,00018747", kTenInsteadOfESentence},
    {"task6_rate_instead_of_hours", 6, 2, "0,00025", kRateInsteadOfHoursSentence},
    {"task6_mean_time_power_of_ten_off", 6, 2, "0,4", kPowerOfTenSentence},
};

INSTANTIATE_TEST_SUITE_P(Table, TaskMistakeTest, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

struct TVariantMistakeCase {
    const char* name;
    int task;
    int variant;
    std::size_t line;
    const char* typed;  // computed by hand from the variant's given numbers
    std::string_view sentence;
};

void PrintTo(const TVariantMistakeCase& c, std::ostream* os) { *os << c.name; }

class VariantMistakeTest : public ::testing::TestWithParam<TVariantMistakeCase> {};

TEST_P(VariantMistakeTest, TypedMistakeIsNamed) {
    const TVariantMistakeCase& c = GetParam();
    const TResultFeedback feedback = Check(MakeVariant(c.task, c.variant), c.line, c.typed);
    EXPECT_EQ(feedback.Verdict, TResultVerdict::Wrong);
    EXPECT_EQ(feedback.Message, c.sentence);
}

// Each mistake of each task in variants whose numbers differ from the course's, so that a
// mistake's formula that takes the wrong number shows. The given numbers, as the variants
// show them:
// Task 1, variant 225: R_S = 0,85, N = 7; variant 511: R_S = 0,9, N = 11.
// Task 2, variant 366: t = 1000 h, N_1 = 10, λ_1 = 2·10⁻⁸ 1/h, N_2 = 110, λ_2 = 2·10⁻⁷ 1/h
//   (λ_S t = 0,0222); variant 2445: t = 1000 h, N_1 = 200, λ_1 = 2·10⁻⁸ 1/h, N_2 = 110,
//   λ_2 = 5·10⁻⁶ 1/h (λ_S t = 0,554).
// Task 3, variant 539: f = 0,0001104 1/h; variant 219: f = 0,0007358 1/h.
// Task 4, variant 148: T_S = 10 000 h, 82 %; variant 242: T_S = 20 000 h, 80 %.
// Task 5, variant 188: T_α = 500 h, α = 0,75; variant 16: T_α = 200 h, α = 0,95.
// Task 6, variant 144: λ = 0,0002 1/h, t = 500 h (λt = 0,1); variant 168: λ = 0,0025 1/h,
//   t = 500 h (λt = 1,25).
const TVariantMistakeCase kVariantCases[] = {
    // R_S · N, R_S / N, R_S^N, 1 − (1 − R_S)/N.
    {"task1_v225_product_instead_of_root", 1, 225, 0, "5,95", kProductInsteadOfRootSentence},
    {"task1_v225_quotient_instead_of_root", 1, 225, 0, "0,1214", kQuotientInsteadOfRootSentence},
    {"task1_v225_power_instead_of_root", 1, 225, 0, "0,3206", kPowerInsteadOfRootSentence},
    {"task1_v225_approximation", 1, 225, 0, "0,9786", kApproximationSentence},
    {"task1_v511_product_instead_of_root", 1, 511, 0, "9,9", kProductInsteadOfRootSentence},
    {"task1_v511_quotient_instead_of_root", 1, 511, 0, "0,0818", kQuotientInsteadOfRootSentence},
    {"task1_v511_power_instead_of_root", 1, 511, 0, "0,3138", kPowerInsteadOfRootSentence},
    // 10^(−λ_S t), e^(−(λ_1 + λ_2) t).
    {"task2_v366_ten_instead_of_e", 2, 366, 0, "0,9502", kTenInsteadOfESentence},
    {"task2_v366_one_circuit_of_each", 2, 366, 0, "0,99978", kOneOfEachSentence},
    {"task2_v2445_ten_instead_of_e", 2, 2445, 0, "0,2793", kTenInsteadOfESentence},
    {"task2_v2445_one_circuit_of_each", 2, 2445, 0, "0,99499", kOneOfEachSentence},
    // e⁻¹ / f, f · e⁻¹.
    {"task3_v539_hours_instead_of_rate", 3, 539, 0, "3332,24", kHoursInsteadOfRateSentence},
    {"task3_v539_multiplied_instead_of_divided", 3, 539, 0, "4,0614e-5",
     kMultipliedInsteadOfDividedSentence},
    {"task3_v219_hours_instead_of_rate", 3, 219, 0, "499,972", kHoursInsteadOfRateSentence},
    {"task3_v219_multiplied_instead_of_divided", 3, 219, 0, "0,000270686",
     kMultipliedInsteadOfDividedSentence},
    // λ: T_S. t: −log R · T_S, −ln(1 − R) · T_S, −ln R, 1/T_S.
    {"task4_v148_hours_instead_of_rate", 4, 148, 0, "10 000", kHoursInsteadOfRateSentence},
    {"task4_v148_common_logarithm", 4, 148, 1, "861,86", kCommonLogarithmSentence},
    {"task4_v148_failure_instead_of_reliability", 4, 148, 1, "17 148",
     kFailureInsteadOfReliabilitySentence},
    {"task4_v148_exponent_instead_of_time", 4, 148, 1, "0,19845", kExponentInsteadOfTimeSentence},
    {"task4_v148_rate_instead_of_hours", 4, 148, 1, "0,0001", kRateInsteadOfHoursSentence},
    {"task4_v242_hours_instead_of_rate", 4, 242, 0, "20 000", kHoursInsteadOfRateSentence},
    {"task4_v242_common_logarithm", 4, 242, 1, "1938,2", kCommonLogarithmSentence},
    {"task4_v242_failure_instead_of_reliability", 4, 242, 1, "32 188,8",
     kFailureInsteadOfReliabilitySentence},
    {"task4_v242_exponent_instead_of_time", 4, 242, 1, "0,22314", kExponentInsteadOfTimeSentence},
    {"task4_v242_rate_instead_of_hours", 4, 242, 1, "0,00005", kRateInsteadOfHoursSentence},
    // λ: log(1/α) / T_α, ln(1/(1 − α)) / T_α, T_α / ln(1/α).
    // T_S: T_α / log(1/α), T_α / ln(1/(1 − α)), ln(1/α) / T_α.
    {"task5_v188_rate_common_logarithm", 5, 188, 0, "0,000249877", kCommonLogarithmSentence},
    {"task5_v188_rate_from_failure", 5, 188, 0, "0,00277259", kFailureInsteadOfAlphaSentence},
    {"task5_v188_hours_instead_of_rate", 5, 188, 0, "1738,03", kHoursInsteadOfRateSentence},
    {"task5_v188_mean_time_common_logarithm", 5, 188, 1, "4001,96", kCommonLogarithmSentence},
    {"task5_v188_mean_time_from_failure", 5, 188, 1, "360,674", kFailureInsteadOfAlphaSentence},
    {"task5_v188_rate_instead_of_hours", 5, 188, 1, "0,000575364", kRateInsteadOfHoursSentence},
    {"task5_v16_rate_common_logarithm", 5, 16, 0, "0,000111382", kCommonLogarithmSentence},
    {"task5_v16_rate_from_failure", 5, 16, 0, "0,0149787", kFailureInsteadOfAlphaSentence},
    {"task5_v16_hours_instead_of_rate", 5, 16, 0, "3899,15", kHoursInsteadOfRateSentence},
    {"task5_v16_mean_time_common_logarithm", 5, 16, 1, "8978,11", kCommonLogarithmSentence},
    {"task5_v16_mean_time_from_failure", 5, 16, 1, "66,7616", kFailureInsteadOfAlphaSentence},
    {"task5_v16_rate_instead_of_hours", 5, 16, 1, "0,000256466", kRateInsteadOfHoursSentence},
    // R: 10^(−λt). f: e^(−λt), λ · 10^(−λt). T_S: λ.
    {"task6_v144_ten_instead_of_e", 6, 144, 0, "0,7943", kTenInsteadOfESentence},
    {"task6_v144_reliability_instead_of_density", 6, 144, 1, "0,904837",
     kReliabilityInsteadOfDensitySentence},
    {"task6_v144_density_ten_instead_of_e", 6, 144, 1, "0,000158866", kTenInsteadOfESentence},
    {"task6_v144_rate_instead_of_hours", 6, 144, 2, "0,0002", kRateInsteadOfHoursSentence},
    {"task6_v168_ten_instead_of_e", 6, 168, 0, "0,05623", kTenInsteadOfESentence},
    {"task6_v168_reliability_instead_of_density", 6, 168, 1, "0,286505",
     kReliabilityInsteadOfDensitySentence},
    {"task6_v168_density_ten_instead_of_e", 6, 168, 1, "0,000140585", kTenInsteadOfESentence},
    {"task6_v168_rate_instead_of_hours", 6, 168, 2, "0,0025", kRateInsteadOfHoursSentence},
};

INSTANTIATE_TEST_SUITE_P(Table, VariantMistakeTest, ::testing::ValuesIn(kVariantCases),
                         [](const auto& p) { return std::string(p.param.name); });

// A value as a learner's calculator shows it, with a decimal comma: "1,234567e-05".
std::string Typed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6e", value);
    std::string typed = text;
    if (const auto point = typed.find('.'); point != std::string::npos) typed[point] = ',';
    return typed;
}

// Every compiled-in task's listed mistakes in every variant: a mistake the check does not
// accept is named by a sentence of its own result's list, never by a general one or none, and
// two mistakes that say different things never give the same value.
TEST(TaskMistakesTest, EveryVariantNamesItsOwnMistakes) {
    for (const int task : CompiledTasks().Numbers()) {
        for (int variant = kFirstVariant; variant <= kLastVariant; ++variant) {
            const TExercise exercise = MakeVariant(task, variant);
            for (std::size_t line = 0; line < exercise.Results.size(); ++line) {
                const auto& mistakes = exercise.Results[line].Mistakes;
                ASSERT_FALSE(mistakes.empty()) << "task " << task << " result " << line;
                for (const TTypicalMistake& mistake : mistakes) {
                    const std::string typed = Typed(mistake.Value);
                    const TResultFeedback feedback = Check(exercise, line, typed);
                    if (feedback.Verdict == TResultVerdict::Accepted) continue;
                    SCOPED_TRACE("task " + std::to_string(task) + " variant " +
                                 std::to_string(variant) + " result " + std::to_string(line) +
                                 " typed " + typed);
                    ASSERT_EQ(feedback.Verdict,
                              mistake.Rounding ? TResultVerdict::Nearly : TResultVerdict::Wrong);
                    EXPECT_EQ(feedback.Message, mistake.Sentence);
                }
            }
        }
    }
}

}  // namespace
}  // namespace drill
