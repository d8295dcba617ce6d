/*
 * Checks how a typed result is judged and which sentence the learner gets back. One table drives
 * most of it: a row pairs an exact value and the mistakes known for its task with a typed text,
 * and a single parameterized test passes them to CheckTypedResult and compares verdict and
 * message. The other tests go one level lower, to the generated power-of-ten and generic mistakes
 * and to the spoken form of the sentences.
 */
#include "engine/answers/typical_mistakes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "engine/answers/result_feedback.h"
#include "engine/numbers/unit_words.h"

namespace drill {
namespace {

// Task 1: a system of ten equal elements, R_S = 0,9; each element's R is the tenth root.
const double kElementExact = std::pow(0.9, 0.1);
// R_S times N in place of the root: 0,9 · 10 = 9, against the exact 0,98952.
const std::vector<TTypicalMistake> kElementMistakes{{0.9 * 10, kProductInsteadOfRootSentence}};
// Task 4: λ = 1/250 000 h, and the time 96 % survive, t = −ln 0,96 / λ.
const double kRateExact = 1 / 250000.0;
// 250 000 is also 1 / λ, so it fits the general reciprocal mistake as well; the row that types it
// expects the task's own sentence.
const std::vector<TTypicalMistake> kRateMistakes{{250000, kHoursInsteadOfRateSentence}};
// 0,040822 / 4e-6 is about 10 205,5 h.
const double kTimeExact = -std::log(0.96) / kRateExact;
// log10 in place of ln gives about 4432,2 h; the second entry, about 0,04082, is the logarithm
// left undivided by λ.
const std::vector<TTypicalMistake> kTimeMistakes{
    {-std::log10(0.96) / kRateExact, kCommonLogarithmSentence},
    {-std::log(0.96), kRateInsteadOfHoursSentence}};
// Eleven elements with R_S = 0,9: R_0 = 0,990467…, whose comma slipped one place (9,90467)
// lies within 0,1 % of R_S · N = 9,9 too; the power of ten is nearer.
const double kElevenExact = std::pow(0.9, 1.0 / 11);
// Typing 9,9 hits this entry exactly and is 0,05 % away from ten times the exact value, so here
// the product is the nearer one.
const std::vector<TTypicalMistake> kElevenMistakes{{0.9 * 11, kProductInsteadOfRootSentence}};
// f = λ · R with λ = 10⁻³: R typed for f is also f · 1000, a power of ten; the task's own
// mistake is named.
const double kReliabilityAtHalf = std::exp(-0.5);
const double kDensityExact = 1e-3 * kReliabilityAtHalf;
// R = 0,60653 and f = 6,0653e-4, so a typed 0,60653 is equally close to both explanations and
// nearness cannot decide between them.
const std::vector<TTypicalMistake> kDensityMistakes{
    {kReliabilityAtHalf, kReliabilityInsteadOfDensitySentence}};
// λ = f / e⁻¹ with e taken as 2,7: a rounding, not a wrong formula.
const double kRateFromDensity = 1.818e-4 / std::exp(-1.0);
// 1,818e-4 · 2,7 = 4,9086e-4, about 0,7 % below the exact 4,9418e-4. Only this entry sets the
// third value, and its row expects Nearly where the other listed mistakes give Wrong.
const std::vector<TTypicalMistake> kRateFromDensityMistakes{
    {1.818e-4 * 2.7, kNearlySentence, true}};
// An empty list rather than a null pointer, because the test dereferences the pointer for every
// row. With it, only the general checks can supply a sentence.
const std::vector<TTypicalMistake> kNoMistakes{};

// A row holds pointers and views, not copies, so the lists and texts it refers to must live as
// long as the tests; namespace-scope constants and string literals do.
struct FeedbackCase {
    // Becomes the end of the test's name, so it must be unique in the table and consist of
    // letters, digits and underscores.
    const char* name;
    double exact;
    TQuantityKind kind;
    TUnit unit;
    const std::vector<TTypicalMistake>* mistakes;
    const char* typed;
    TResultVerdict verdict;
    std::string_view message;
};

// GoogleTest finds this through the argument's namespace; without it a failing row would be
// printed as raw bytes.
void PrintTo(const FeedbackCase& c, std::ostream* os) { *os << c.name; }

class CheckTypedResultTest : public ::testing::TestWithParam<FeedbackCase> {};

TEST_P(CheckTypedResultTest, NamesTheMistake) {
    const FeedbackCase& c = GetParam();
    // Example is the number quoted when the typed text cannot be read: the last row of the table
    // expects "např. 0,1234" in its message.
    const TExpectedResult expected{.Exact = c.exact,
                                   .Kind = c.kind,
                                   .Units = UnitWordsFor(c.unit),
                                   .Mistakes = *c.mistakes,
                                   .Example = {"0,1234"}};
    const TResultFeedback feedback = CheckTypedResult(c.typed, expected);
    EXPECT_EQ(feedback.Verdict, c.verdict);
    EXPECT_EQ(feedback.Message, c.message);
}

using enum TResultVerdict;
constexpr TQuantityKind kProbability = TQuantityKind::Probability;
constexpr TQuantityKind kOther = TQuantityKind::Other;

// The typed texts are derived from the exact values: 1 − 0,98952 = 0,01048 is entered as 0,0105,
// and 1 / 0,98952 as 1,0106. The complement_never rows type 1 − 4e-6 = 0,999996 and 1 − 10 205,5 =
// −10 204,5, true complements that must go unnamed because the kind is not a probability. For the
// time, 10 251,3 is 0,45 % off and counts as nearly right, while 12 000 is some 18 % off and fits
// nothing. 0,99 is the exact value correctly rounded, but too short, hence a verdict of its own.
const FeedbackCase kCases[] = {
    {"product_instead_of_root", kElementExact, kProbability, TUnit::None, &kElementMistakes, "9",
     Wrong, kProductInsteadOfRootSentence},
    {"complement", kElementExact, kProbability, TUnit::None, &kElementMistakes, "0,0105", Wrong,
     kComplementSentence},
    {"reciprocal_of_probability", kElementExact, kProbability, TUnit::None, &kElementMistakes,
     "1,0106", Wrong, kReciprocalSentence},
    {"percent_without_sign", kElementExact, kProbability, TUnit::None, &kElementMistakes, "98,95",
     Wrong, kPercentSentence},
    {"probability_ten_times", kElementExact, kProbability, TUnit::None, &kElementMistakes,
     "9,8952", Wrong, kProbabilityPowerOfTenSentence},
    {"probability_above_one", kElementExact, kProbability, TUnit::None, &kElementMistakes, "1,5",
     Wrong, kOutsideProbabilitySentence},
    {"probability_negative", kElementExact, kProbability, TUnit::None, &kElementMistakes, "-0,3",
     Wrong, kOutsideProbabilitySentence},
    {"nearest_of_two_mistakes", kElevenExact, kProbability, TUnit::None, &kElevenMistakes,
     "9,904675", Wrong, kProbabilityPowerOfTenSentence},
    {"farther_mistake_still_named_alone", kElevenExact, kProbability, TUnit::None,
     &kElevenMistakes, "9,9", Wrong, kProductInsteadOfRootSentence},
    {"tasks_own_mistake_wins_a_tie", kDensityExact, kOther, TUnit::PerHour, &kDensityMistakes,
     "0,60653", Wrong, kReliabilityInsteadOfDensitySentence},
    {"complement_never_for_a_rate", kRateExact, kOther, TUnit::PerHour, &kNoMistakes, "0,999996",
     Wrong, kNoMistakeSentence},
    {"complement_never_for_a_time", kTimeExact, kOther, TUnit::Hours, &kNoMistakes, "-10204,5",
     Wrong, kNoMistakeSentence},
    {"rounded_e_is_nearly_right", kRateFromDensity, kOther, TUnit::PerHour,
     &kRateFromDensityMistakes, "4,9086e-4", Nearly, kNearlySentence},
    {"time_nearly_right", kTimeExact, kOther, TUnit::Hours, &kTimeMistakes, "10 251,3", Nearly,
     kNearlySentence},
    {"probability_nearly_right", kElementExact, kProbability, TUnit::None, &kElementMistakes,
     "0,9903", Nearly, kNearlySentence},
    {"hours_instead_of_rate_named_before_reciprocal", kRateExact, kOther, TUnit::PerHour,
     &kRateMistakes, "250 000", Wrong, kHoursInsteadOfRateSentence},
    {"rate_power_of_ten_off", kRateExact, kOther, TUnit::PerHour, &kRateMistakes, "4e-5", Wrong,
     kPowerOfTenSentence},
    {"rate_three_powers_off", kRateExact, kOther, TUnit::PerHour, &kRateMistakes, "4·10⁻⁹ 1/h",
     Wrong, kPowerOfTenSentence},
    {"common_logarithm", kTimeExact, kOther, TUnit::Hours, &kTimeMistakes, "4432,3 h", Wrong,
     kCommonLogarithmSentence},
    {"rate_instead_of_hours", kTimeExact, kOther, TUnit::Hours, &kTimeMistakes, "0,04082", Wrong,
     kRateInsteadOfHoursSentence},
    {"hours_in_thousands", kTimeExact, kOther, TUnit::Hours, &kTimeMistakes, "10,2055", Wrong,
     kPowerOfTenSentence},
    {"no_known_mistake", kTimeExact, kOther, TUnit::Hours, &kTimeMistakes, "12 000", Wrong,
     kNoMistakeSentence},
    {"accepted_has_no_message", kTimeExact, kOther, TUnit::Hours, &kTimeMistakes, "10 205,5 h",
     Accepted, ""},
    {"too_few_digits_is_asked_for", kElementExact, kProbability, TUnit::None, &kElementMistakes,
     "0,99", TooFewDigits, "Uveďte výsledek přesněji, alespoň na 4 desetinná místa."},
    {"unreadable_says_why", kElementExact, kProbability, TUnit::None, &kElementMistakes, "1/2",
     Unreadable,
     "Program výrazy nepočítá – spočítejte je a zadejte výsledné číslo, např. 0,1234."},
};

INSTANTIATE_TEST_SUITE_P(Table, CheckTypedResultTest, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(PowerOfTenMistakesTest, OffersEveryPowerUpAndDownButNotTheExactValue) {
    const auto mistakes = PowerOfTenMistakes(4e-6);
    // Seen from 4e-6 these are the factors 10⁻⁹, 10⁻¹, 10 and 10⁹: the nearest power and the ninth
    // in both directions.
    for (const double off : {4e-15, 4e-7, 4e-5, 4e3}) {
        const auto match = MatchMistake(off, mistakes, TQuantityKind::Other);
        // Ends the test before an empty match is dereferenced below.
        ASSERT_TRUE(match) << off;
        EXPECT_EQ(match->Sentence, kPowerOfTenSentence);
    }
    // The power zero has to be left out, or the right answer itself would match a mistake.
    EXPECT_FALSE(MatchMistake(4e-6, mistakes, TQuantityKind::Other));
    // A factor of 10⁻¹⁰, one power past the lowest that matches.
    EXPECT_FALSE(MatchMistake(4e-16, mistakes, TQuantityKind::Other));
}

TEST(GenericMistakesTest, OfferTheComplementOnlyForAProbability) {
    // 0.5 lies between 0 and 1 and could pass for a probability, so the kind has to decide, not
    // the size of the value.
    for (const double exact : {4e-6, 0.5, 10205.5}) {
        for (const TTypicalMistake& mistake : GenericMistakes(exact, TQuantityKind::Other))
            EXPECT_NE(mistake.Sentence, kComplementSentence) << exact;
    }
    const auto probability = GenericMistakes(0.9895, TQuantityKind::Probability);
    // Pins the position as well as the presence: the complement comes first in the list.
    EXPECT_EQ(probability.front().Sentence, kComplementSentence);
}

// Every sentence a result can get, as a screen reader says it: words, no notation.
TEST(SpokenSentenceTest, HasNoNotation) {
    // The list is kept by hand; a new sentence is checked here only once it is added.
    for (const std::string_view sentence :
         {kPowerOfTenSentence, kProbabilityPowerOfTenSentence, kPercentSentence,
          kOutsideProbabilitySentence, kNearlySentence, kComplementSentence, kReciprocalSentence,
          kOppositeSignSentence, kCommonLogarithmSentence, kProductInsteadOfRootSentence,
          kSystemInsteadOfElementSentence, kHoursInsteadOfRateSentence,
          kRateInsteadOfHoursSentence, kQuotientInsteadOfRootSentence, kPowerInsteadOfRootSentence,
          kApproximationSentence, kTenInsteadOfESentence, kOneOfEachSentence, kOneGroupSentence,
          kDensityAsRateSentence, kMultipliedInsteadOfDividedSentence,
          kFailureInsteadOfReliabilitySentence, kFailureInsteadOfAlphaSentence,
          kExponentInsteadOfTimeSentence, kReliabilityInsteadOfDensitySentence,
          kNoMistakeSentence}) {
        const std::string_view spoken = SpokenSentence(sentence);
        // Strings, not single characters, since most of these signs take several bytes in UTF-8.
        // The "−" is the minus sign; the dash "–" is punctuation and may stay, as in the spoken
        // text expected below.
        for (const std::string_view notation :
             {"=", "−", "⁻", "¹", "·", "/", "λ", "α", "(t)", "%", "λt"})
            EXPECT_EQ(spoken.find(notation), std::string_view::npos) << spoken;
    }
    EXPECT_EQ(SpokenSentence(kComplementSentence),
              "Výsledek je doplněk do jedné – zkontrolujte, zda počítáte R, nebo F rovno jedna "
              "minus R.");
    // A sentence without notation comes back unchanged.
    EXPECT_EQ(SpokenSentence(kNoMistakeSentence), kNoMistakeSentence);
}

}  // namespace
}  // namespace drill
