// The variants of the six tasks: every variant number gives numbers inside the task's ranges,
// results inside theirs and well-formed texts, the same on every machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/exercise.h"
#include "engine/tasks/task_file.h"
#include "engine/tex/formula_speech.h"
#include "engine/tex/tex_parser.h"
#include "exercises/compiled_tasks.h"
#include "exercises/exercises.h"
#include "support/variant_answers.h"
#include "support/variant_pools.h"

namespace drill {
namespace {

const TNumberFormat kComma{","};

bool Near(double value, double expected, double relative) {
    return std::fabs(value - expected) <= relative * std::fabs(expected);
}

using test::TNamedValues;

// The numbers of variant `k` of task `task` as its file names them.
TNamedValues VariantValues(int task, int k) { return CompiledTask(task).VariantValues(k); }

// What is wrong with the given numbers, or nothing.
std::string NumbersFault(int task, const TNamedValues& numbers) {
    if (test::IsTheCourses(test::CourseOf(task), numbers)) return "the course's own numbers";
    return test::ExpectedPool(task).PlaceOf(numbers) ? "" : "outside the task's ranges";
}

std::vector<double> Values(const TExercise& ex) {
    std::vector<double> values;
    for (const TResultLine& line : ex.Results) values.push_back(line.Compute());
    return values;
}

// What is wrong with the results of the given numbers, or nothing: each result against the
// task's own relations between them.
std::string ResultsFault(int task, const TNamedValues& numbers, const std::vector<double>& v) {
    const auto n = [&numbers](const char* name) {
        return static_cast<double>(numbers.at(name).Value());
    };
    switch (task) {
        case 1:
            if (!(v[0] > n("R_S") && v[0] < 1)) return "R_0 outside (R_S; 1)";
            return Near(std::pow(v[0], n("N")), n("R_S"), 1e-12) ? "" : "R_0^N ≠ R_S";
        case 2: {
            if (!(v[0] >= 0.5 && v[0] <= 0.999)) return "R_S(t) outside 0,5…0,999";
            const double rate = n("N_1") * n("\\lambda_1") + n("N_2") * n("\\lambda_2");
            return Near(v[0], std::exp(-rate * n("t")), 1e-12) ? "" : "R_S(t) ≠ e^(-λ_S t)";
        }
        case 3:
            // λ from 1,00 · 10⁻⁵ to 9,95 · 10⁻³, off by f's rounding (below 0,015 %).
            if (!(v[0] >= 0.9998e-5 && v[0] <= 9.952e-3)) return "λ outside its range";
            return Near(v[0] / std::exp(1.0), n("f"), 1e-12) ? "" : "λ/e ≠ f";
        case 4:
            if (!Near(v[0] * n("T_S"), 1, 1e-12)) return "λ ≠ 1/T_S";
            // −ln 0,99 · 10 000 h to −ln 0,8 · 800 000 h
            if (!(v[1] >= 100 && v[1] <= 178'600)) return "t outside 100…178 600 h";
            return Near(std::exp(-v[0] * v[1]), n("R"), 1e-12) ? "" : "R(t) ≠ share";
        case 5:
            // ln(1/0,99) / 8000 h to ln(1/0,7) / 100 h
            if (!(v[0] >= 1.25e-6 && v[0] <= 3.57e-3)) return "λ outside its range";
            if (!Near(std::exp(-v[0] * n("T_\\alpha")), n("\\alpha"), 1e-12)) return "R(T_α) ≠ α";
            return Near(v[0] * v[1], 1, 1e-12) ? "" : "T_S ≠ 1/λ";
        case 6:
            if (!(v[0] >= std::exp(-2.0) * (1 - 1e-12) && v[0] <= std::exp(-0.01)))
                return "R(t) outside e^-2…e^-0,01";
            if (!Near(v[0], std::exp(-n("\\lambda") * n("t")), 1e-12)) return "R(t) ≠ e^(-λt)";
            if (!Near(v[1], n("\\lambda") * v[0], 1e-12)) return "f ≠ λR";
            return Near(v[2] * n("\\lambda"), 1, 1e-12) ? "" : "T_S ≠ 1/λ";
    }
    return "no such task";
}

// The digits a written result shows, leading zeros not counted.
int SignificantDigits(const std::string& number) {
    std::string digits;
    for (const char c : number)
        if (c >= '0' && c <= '9') digits += c;
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? 0 : static_cast<int>(digits.size() - first);
}

int Decimals(const std::string& number) {
    const std::size_t comma = number.find(',');
    return comma == std::string::npos ? 0 : static_cast<int>(number.size() - comma - 1);
}

bool IsDigit(const std::string& text, std::size_t at) {
    return at < text.size() && text[at] >= '0' && text[at] <= '9';
}

// Where a digit run that starts at `from` ends.
std::size_t DigitsEnd(const std::string& text, std::size_t from) {
    while (IsDigit(text, from)) ++from;
    return from;
}

// Forms of numbers that no text of ours may hold, each found by its first characters (the
// texts are scanned some million times, too often for std::regex).
bool HasExponent(const std::string& t, std::size_t i) {  // "4e-05", "1E6"
    if (!IsDigit(t, i) || i + 1 >= t.size() || (t[i + 1] != 'e' && t[i + 1] != 'E')) return false;
    return IsDigit(t, i + 2) ||
           (i + 2 < t.size() && (t[i + 2] == '-' || t[i + 2] == '+') && IsDigit(t, i + 3));
}
bool HasMinusSign(const std::string& t, std::size_t i) { return t[i] == '-' && IsDigit(t, i + 1); }
bool HasDecimalPoint(const std::string& t, std::size_t i) {
    return IsDigit(t, i) && i + 1 < t.size() && t[i + 1] == '.' && IsDigit(t, i + 2);
}
bool HasTrailingZero(const std::string& t, std::size_t i) {  // "0,90"
    if (t[i] != ',' || !IsDigit(t, i + 1) || (i > 0 && !IsDigit(t, i - 1))) return false;
    return t[DigitsEnd(t, i + 1) - 1] == '0';
}

bool Contains(const std::string& text, bool (*form)(const std::string&, std::size_t)) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (form(text, i)) return true;
    return false;
}

// What is wrong with a result text: a probability shows four decimals or more (and 1 − R four
// significant digits where R is above 0,99), any other value four significant digits, a whole
// number whole; a value that its digits hold exactly shows no zeros after its last digit.
std::string ResultTextFault(const TResultLine& line) {
    const std::string& text = line.Text;
    const std::size_t from = text.find_first_not_of(' ');
    std::size_t end = DigitsEnd(text, from);
    if (end == from) return "not a plain decimal number";
    if (end < text.size() && text[end] == ',') {
        if (!IsDigit(text, end + 1)) return "not a plain decimal number";
        end = DigitsEnd(text, end + 1);
    }
    if (text.substr(end) != line.Unit) return "unit";
    const std::string number = text.substr(from, end - from);
    std::string plain = number;
    std::replace(plain.begin(), plain.end(), ',', '.');
    double read = 0;
    std::from_chars(plain.data(), plain.data() + plain.size(), read);
    if (Near(read, line.Compute(), 1e-12))
        return Decimals(number) > 0 && number.back() == '0' ? "zeros after an exact value" : "";
    if (line.Unit == " [1]") {
        if (Decimals(number) < 4) return "fewer than four decimals";
        const double value = line.Compute();
        if (1 - value < 0.01 &&
            Decimals(number) + static_cast<int>(std::floor(std::log10(1 - value))) + 1 < 4)
            return "1 − R with fewer than four significant digits";
        return "";
    }
    return SignificantDigits(number) >= 4 ? "" : "fewer than four significant digits";
}

// Every text of the exercise a learner sees or hears, but the result values.
std::vector<std::string> Texts(const TExercise& ex) {
    std::vector<std::string> texts = ex.TaskText;
    texts.insert(texts.end(), ex.SelectionText.begin(), ex.SelectionText.end());
    for (std::size_t r = 0; r < ex.RowCount(); ++r) {
        const TChoiceRow& row = ex.Row(r);
        for (const std::string& text : {row.Caption, row.SpokenCaption, row.Goal})
            texts.push_back(text);
        if (row.SecondReading) {
            texts.push_back(row.SecondReading->Why);
            texts.push_back(row.SecondReading->WhySpoken);
        }
        if (row.Kind == TRowKind::Step) texts.push_back(SpeakTex(row.Worked.Tex).value_or(""));
    }
    for (const TResultLine& line : ex.Results) texts.push_back(line.Caption);
    return texts;
}

// What is wrong with the exercise's texts: numbers the C library would write ("e-05",
// "-0"), a decimal point, zeros trailing a given decimal number, blanks twice, words of a
// worked step or of a spoken caption with notation in them.
std::string TextFault(const TExercise& ex) {
    for (const std::string& text : Texts(ex)) {
        const std::string quoted = " in \"" + text + "\"";
        if (Contains(text, HasExponent)) return "exponent" + quoted;
        if (Contains(text, HasMinusSign)) return "minus sign" + quoted;
        if (Contains(text, HasDecimalPoint)) return "decimal point" + quoted;
        if (Contains(text, HasTrailingZero)) return "trailing zero" + quoted;
        if (text.find("  ") != std::string::npos) return "two blanks" + quoted;
        if (text.starts_with(' ')) return "leading blank" + quoted;
        if (text.find("nan") != std::string::npos || text.find("inf") != std::string::npos)
            return "not a number" + quoted;
    }
    for (std::size_t r = 0; r < ex.RowCount(); ++r) {
        const TChoiceRow& row = ex.Row(r);
        if (row.SpokenCaption.find_first_of("⁻·^_") != std::string::npos)
            return "notation in the spoken caption " + row.SpokenCaption;
        if (row.Kind != TRowKind::Step) continue;
        const std::string words = SpeakTex(row.Worked.Tex).value_or("");
        if (words.find_first_of("0123456789") != std::string::npos)
            return "digits in the worked step's words " + words;
        if (row.Worked.Tex.find("--") != std::string::npos ||
            row.Worked.Tex.find("-0}") != std::string::npos ||
            Contains(row.Worked.Tex, HasDecimalPoint))
            return "worked step " + row.Worked.Tex;
    }
    return "";
}

// Everything a variant shows, in one string: two exercises that show the same are equal here.
std::string Fingerprint(TExercise ex) {
    std::string text;
    for (const std::string& t : Texts(ex)) text += t + "\n";
    for (std::size_t r = 0; r < ex.RowCount(); ++r) {
        text += ex.Row(r).Worked.Tex + "\n";
        ex.ClickCell(r, ex.Row(r).Correct);
    }
    ex.CheckSolution(kComma);
    for (const TResultLine& line : ex.Results) text += line.Text + "\n";
    return text;
}

class VariantsTest : public ::testing::TestWithParam<int> {};

// Every variant number of the task, all checks at once; the first few faults are reported.
TEST_P(VariantsTest, EveryVariantIsWithinItsRangesAndWellWritten) {
    const int task = GetParam();
    int faults = 0;
    for (int k = kFirstVariant; k <= kLastVariant && faults < 5; ++k) {
        const TNamedValues numbers = VariantValues(task, k);
        TExercise ex = MakeVariant(task, k);
        ASSERT_EQ(ex.Number, task);
        ASSERT_EQ(ex.Variant, k);
        for (std::size_t r = 0; r < ex.RowCount(); ++r) ex.ClickCell(r, ex.Row(r).Correct);
        ex.CheckSolution(kComma);
        ASSERT_TRUE(ex.ResultsShown) << "variant " << k;
        // The results as the program writes them, typed, solve the variant.
        for (std::size_t i = 0; i < ex.Results.size(); ++i) {
            const std::string& written = ex.Results[i].Text;
            ex.TypeResult(i, written.substr(0, written.find(" [")));
        }
        ex.CheckSolution(kComma);
        ASSERT_TRUE(ex.Solved()) << "variant " << k;

        std::vector<std::string> found{NumbersFault(task, numbers),
                                       ResultsFault(task, numbers, Values(ex)), TextFault(ex)};
        for (const TResultLine& line : ex.Results)
            if (const std::string fault = ResultTextFault(line); !fault.empty())
                found.push_back(fault + " in \"" + line.Text + "\"");
        for (const std::string& fault : found) {
            if (fault.empty()) continue;
            ADD_FAILURE() << "task " << task << ", variant " << k << ": " << fault;
            ++faults;
        }
    }
}

// A mapping that never reaches some choices would pass the range checks; over all variant
// numbers every choice of every number occurs.
TEST_P(VariantsTest, EveryChoiceOccurs) {
    const int task = GetParam();
    std::vector<std::set<std::string>> seen;
    for (int k = kFirstVariant; k <= kLastVariant; ++k) {
        const TExercise ex = MakeVariant(task, k);
        seen.resize(ex.ValueRows.size());
        for (std::size_t r = 0; r < ex.ValueRows.size(); ++r)
            seen[r].insert(ex.ValueRows[r].Caption);
    }
    // The captions of the value rows, in task order: their number of distinct values.
    const std::vector<std::vector<std::size_t>> expected{
        {20, 26},           // R_S, N
        {6, 20, 9, 20, 9},  // t, N_1, λ_1, N_2, λ_2 (R_S(t) keeps every one possible)
        {540},              // f: 180 mantissas of λ × 3 powers
        {18, 20},           // T_S, share
        {12, 30},           // T_α, α
        {27, 18},           // λ, t (λt keeps every one possible)
    };
    std::vector<std::size_t> counts;
    for (const auto& values : seen) counts.push_back(values.size());
    EXPECT_EQ(counts, expected.at(static_cast<std::size_t>(task - 1))) << "task " << task;
}

// A variant depends on its number alone, not on the variants made before it: made again
// after every other task's variants and in the opposite order, each is what it was.
TEST_P(VariantsTest, TheSameNumberGivesTheSameExercise) {
    const int task = GetParam();
    const std::vector<int> variants{kFirstVariant, 2, 4711, kLastVariant};
    std::vector<TNamedValues> numbers;
    std::vector<std::string> first;
    for (const int k : variants) {
        numbers.push_back(VariantValues(task, k));
        first.push_back(Fingerprint(MakeVariant(task, k)));
        // The exercise is the one of the numbers looked at here.
        EXPECT_EQ(first.back(), Fingerprint(CompiledTask(task).Variant(k))) << "variant " << k;
    }
    for (int other = 1; other <= kExerciseCount; ++other) {
        for (const int k : {3, 5000, kLastVariant - 1}) (void)MakeVariant(other, k);
    }
    for (std::size_t i = variants.size(); i-- > 0;) {
        EXPECT_EQ(VariantValues(task, variants[i]), numbers[i])
            << "variant " << variants[i] << " gave " << test::Shown(numbers[i]);
        EXPECT_EQ(Fingerprint(MakeVariant(task, variants[i])), first[i])
            << "variant " << variants[i];
    }
    EXPECT_NE(first[0], first[1]);
}

// A variant's worked steps are typeset and spoken by the program's own composer: each step's
// TeX must stay inside what it reads, whatever the numbers, and its words hold no notation.
TEST_P(VariantsTest, EveryWorkedStepIsReadByTheComposer) {
    const int task = GetParam();
    int faults = 0;
    for (int k = kFirstVariant; k <= kLastVariant && faults < 5; ++k) {
        const TExercise ex = MakeVariant(task, k);
        for (const TChoiceRow& row : ex.StepRows) {
            const TParsedFormula parsed = ParseTex(row.Worked.Tex);
            if (parsed.Error) {
                ADD_FAILURE() << "task " << task << ", variant " << k << ": " << row.Worked.Tex
                              << ": " << parsed.Error->Describe();
                ++faults;
                continue;
            }
            const std::string words = SpeakFormula(parsed.Root);
            if (words.empty() || words.find_first_of("_^{}\\") != std::string::npos) {
                ADD_FAILURE() << "task " << task << ", variant " << k << ": \"" << words << '"';
                ++faults;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllTasks, VariantsTest, ::testing::Range(1, kExerciseCount + 1),
                         [](const auto& p) { return "Task" + std::to_string(p.param); });

// How many sets each task's ranges allow, counted by python3 over the ranges and filters
// stated in support/variant_pools.h.
struct TPoolCase {
    int Task;
    std::size_t Size;
};

void PrintTo(const TPoolCase& c, std::ostream* os) { *os << "task " << c.Task; }

constexpr std::size_t kLeastPool = 300;

const TPoolCase kPoolCases[] = {
    {1, 519},     // 20 R_S × 26 N, less the course's
    {2, 146727},  // of 6 · 20 · 9 · 20 · 8 with R_S(t) within 0,5…0,999, less the course's
    {3, 540},     // 180 mantissas × 3 powers
    {4, 359},     // 18 T_S × 20 shares, less the course's
    {5, 359},     // 30 α × 12 T_α, less the course's
    {6, 338},     // of 27 λ × 18 t with λt within 0,01…2, less the course's
};

// Where each variant's numbers stand in the expected pool; a variant outside it fails.
std::vector<std::size_t> Places(int task, int from, int to) {
    std::vector<std::size_t> places;
    for (int k = from; k <= to; ++k) {
        const auto place = test::ExpectedPool(task).PlaceOf(VariantValues(task, k));
        EXPECT_TRUE(place) << "task " << task << ", variant " << k << " outside the ranges";
        places.push_back(place.value_or(0));
    }
    return places;
}

bool IsPermutation(std::vector<std::size_t> places, std::size_t size) {
    std::sort(places.begin(), places.end());
    for (std::size_t i = 0; i < places.size(); ++i)
        if (places[i] != i) return false;
    return places.size() == size;
}

class PoolTest : public ::testing::TestWithParam<TPoolCase> {};

TEST_P(PoolTest, HoldsWhatTheRangesAllow) {
    const TPoolCase& c = GetParam();
    const test::TExpectedPool& expected = test::ExpectedPool(c.Task);
    EXPECT_FALSE(expected.HasTwins());
    EXPECT_EQ(expected.Size(), c.Size);
    EXPECT_EQ(static_cast<std::size_t>(PoolSize(c.Task)), c.Size);
    EXPECT_GE(c.Size, kLeastPool);
}

// Variants 1 to P give every set of the pool once (all of them where the pool is smaller than
// the variant numbers), never the course's numbers.
TEST_P(PoolTest, TheFirstVariantsGiveEverySetOnce) {
    const TPoolCase& c = GetParam();
    const int last = static_cast<int>(std::min<std::size_t>(c.Size, kLastVariant));
    std::vector<std::size_t> places = Places(c.Task, kFirstVariant, last);
    const TNamedValues course = test::CourseOf(c.Task);
    for (int k = kFirstVariant; k <= last; ++k)
        ASSERT_FALSE(test::IsTheCourses(course, VariantValues(c.Task, k))) << "variant " << k;
    if (c.Size <= static_cast<std::size_t>(kLastVariant)) {
        EXPECT_TRUE(IsPermutation(places, c.Size));
    } else {
        std::sort(places.begin(), places.end());
        EXPECT_EQ(std::adjacent_find(places.begin(), places.end()), places.end());
    }
}

// Each further P variant numbers give the pool again, each round in an order of its own; the
// last, cut short by the last variant number, gives no set twice either.
class RoundsTest : public ::testing::TestWithParam<TPoolCase> {};

TEST_P(RoundsTest, EveryRoundRepeatsThePoolInAnotherOrder) {
    const TPoolCase& c = GetParam();
    const int size = static_cast<int>(c.Size);
    std::vector<std::size_t> before;
    for (int from = kFirstVariant; from <= kLastVariant; from += size) {
        const int to = std::min(from + size - 1, kLastVariant);
        std::vector<std::size_t> round = Places(c.Task, from, to);
        SCOPED_TRACE("variants " + std::to_string(from) + " to " + std::to_string(to));
        if (to - from + 1 == size) {
            EXPECT_TRUE(IsPermutation(round, c.Size));
        } else {
            std::vector<std::size_t> sorted = round;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
        }
        if (!before.empty()) {
            EXPECT_FALSE(std::equal(round.begin(), round.end(), before.begin()));
        }
        before = std::move(round);
    }
}

// Neighbouring variant numbers stand far apart in the pool's canonical order (around the
// pool, its end next to its beginning), so that the next variant reads anew.
TEST_P(PoolTest, NeighbouringVariantsAreFarApart) {
    const TPoolCase& c = GetParam();
    const std::vector<std::size_t> places = Places(c.Task, kFirstVariant, kLastVariant);
    const std::size_t least = c.Size / 5;
    int faults = 0;
    for (std::size_t k = 0; k + 1 < places.size() && faults < 5; ++k) {
        if ((k + 1) % c.Size == 0) continue;  // a new round begins
        const std::size_t apart =
            places[k] > places[k + 1] ? places[k] - places[k + 1] : places[k + 1] - places[k];
        if (std::min(apart, c.Size - apart) >= least) continue;
        ADD_FAILURE() << "variants " << k + 1 << " and " << k + 2 << " are " << apart
                      << " apart in the pool of task " << c.Task;
        ++faults;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PoolTest, ::testing::ValuesIn(kPoolCases),
                         [](const auto& p) { return "Task" + std::to_string(p.param.Task); });

// The pools the variant numbers pass twice or more (task 2's passes not once).
std::vector<TPoolCase> PoolsOfTwoRoundsOrMore() {
    std::vector<TPoolCase> cases;
    for (const TPoolCase& c : kPoolCases)
        if (2 * c.Size <= static_cast<std::size_t>(kLastVariant)) cases.push_back(c);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, RoundsTest, ::testing::ValuesIn(PoolsOfTwoRoundsOrMore()),
                         [](const auto& p) { return "Task" + std::to_string(p.param.Task); });

// Task 3 gives f = λ/e to four significant digits: no λ of the pool lies near a half of f's
// fourth digit, where the program's and a calculator's rounding could part, and two λ never
// give one text.
TEST(Task3PoolTest, EveryDensityRoundsUnambiguouslyAndReadsApart) {
    constexpr double kLeastFromHalf = 1e-3;  // of the fourth digit; the closest is 0,007
    std::set<std::string> texts;
    for (const test::TTask3Member& member : test::Task3Members()) {
        const double digits = member.DensityDigits();
        EXPECT_GT(std::fabs(digits - std::floor(digits) - 0.5), kLeastFromHalf)
            << member.RateHundredths << " · 10^-" << member.RatePower;
        texts.insert(Written(member.Density()));
    }
    EXPECT_EQ(texts.size(), test::Task3Members().size());
}

// What a learner computes from the given f is the λ the variant was made of: λ itself, typed
// to four significant digits, is accepted as well as the program's own result.
TEST(Task3PoolTest, TheRateTheDensityWasMadeOfIsAccepted) {
    std::map<std::string, test::TTask3Member> rateOf;
    for (const test::TTask3Member& member : test::Task3Members())
        rateOf.emplace(Written(member.Density()), member);
    for (int k = kFirstVariant; k <= PoolSize(3); ++k) {
        const auto member = rateOf.find(Written(VariantValues(3, k).at("f")));
        ASSERT_NE(member, rateOf.end()) << "variant " << k;
        TExercise ex = MakeVariant(3, k);
        for (std::size_t r = 0; r < ex.RowCount(); ++r) ex.ClickCell(r, ex.Row(r).Correct);
        ex.CheckSolution(kComma);
        // "6,100e-4": the mantissa's hundredths and a zero, whatever the C library's locale.
        const int hundredths = member->second.RateHundredths;
        const std::string typed =
            std::to_string(hundredths / 100) + "," + std::to_string(hundredths % 100 / 10) +
            std::to_string(hundredths % 10) + "0e-" + std::to_string(member->second.RatePower);
        ex.TypeResult(0, typed);
        ex.CheckSolution(kComma);
        ASSERT_TRUE(ex.Solved()) << "variant " << k << " typed " << typed << ", result "
                                 << ex.Results[0].Text;
    }
}

// The same variant number gives these numbers on Linux and on Windows: the pools and their
// order come from integer arithmetic alone.
class VariantTableTest : public ::testing::TestWithParam<test::TVariantAnswer> {};

TEST_P(VariantTableTest, GivesTheTablesNumbersAndResults) {
    const test::TVariantAnswer& c = GetParam();
    TExercise ex = MakeVariant(c.Task, c.Variant);
    std::vector<std::string> given;
    for (const TChoiceRow& row : ex.ValueRows) given.push_back(row.Caption);
    EXPECT_EQ(given, c.Given);
    for (std::size_t r = 0; r < ex.RowCount(); ++r) ex.ClickCell(r, ex.Row(r).Correct);
    ex.CheckSolution(kComma);
    std::vector<std::string> results;
    for (const TResultLine& line : ex.Results) results.push_back(line.Text);
    EXPECT_EQ(results, c.Results);
}

INSTANTIATE_TEST_SUITE_P(Table, VariantTableTest, ::testing::ValuesIn(test::kVariantAnswers),
                         [](const auto& p) {
                             return "Task" + std::to_string(p.param.Task) + "Variant" +
                                    std::to_string(p.param.Variant);
                         });

// A variant number outside kFirstVariant…kLastVariant, or a task none has, is refused, not
// served with some other numbers.
TEST(VariantValuesTest, NumbersOutsideTheRangeAreRefused) {
    for (const int k : {kFirstVariant - 1, kLastVariant + 1}) {
        EXPECT_THROW(CompiledTask(1).VariantValues(k), std::out_of_range) << "variant " << k;
        EXPECT_THROW(CompiledTask(1).Variant(k), std::out_of_range) << "variant " << k;
        EXPECT_THROW(MakeVariant(1, k), std::out_of_range) << "variant " << k;
    }
    EXPECT_THROW(MakeVariant(CompiledTasks().Numbers().back() + 1, 1), std::out_of_range);
}

// The names the tests above ask for, in each file's order.
struct TNamesCase {
    int Task;
    std::vector<std::string> Names;
};

void PrintTo(const TNamesCase& c, std::ostream* os) { *os << "task " << c.Task; }

class GivenNamesTest : public ::testing::TestWithParam<TNamesCase> {};

TEST_P(GivenNamesTest, StandInTheFilesOrder) {
    EXPECT_EQ(CompiledTask(GetParam().Task).GivenNames(), GetParam().Names);
}

INSTANTIATE_TEST_SUITE_P(Table, GivenNamesTest,
                         ::testing::Values(TNamesCase{1, {"R_S", "N"}},
                                           TNamesCase{2,
                                                      {"t", "N_1", "\\lambda_1", "N_2",
                                                       "\\lambda_2", "\\lambda_S", "\\lambda_S t"}},
                                           TNamesCase{3, {"\\lambda", "f"}},
                                           TNamesCase{4, {"T_S", "R"}},
                                           TNamesCase{5, {"\\alpha", "T_\\alpha"}},
                                           TNamesCase{6, {"\\lambda", "t", "\\lambda t"}}),
                         [](const auto& p) { return "Task" + std::to_string(p.param.Task); });

// The course's task is no variant, and its numbers are the course's.
TEST(VariantValuesTest, TheCoursesTaskIsNoVariant) {
    for (int task = 1; task <= kExerciseCount; ++task) {
        SCOPED_TRACE("task " + std::to_string(task));
        const TExercise course = MakeExercise(task);
        EXPECT_EQ(course.Variant, 0);
        EXPECT_EQ(Fingerprint(course), Fingerprint(CompiledTask(task).Course()));
        EXPECT_EQ(CompiledTask(task).CourseValues(), test::CourseOf(task))
            << test::Shown(CompiledTask(task).CourseValues());
    }
}

}  // namespace
}  // namespace drill
