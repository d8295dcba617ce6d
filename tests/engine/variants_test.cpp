// The variants of the six tasks: every variant number gives numbers inside the task's ranges,
// results inside theirs and well-formed texts, the same on every machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/exercise.h"
#include "engine/formula_speech.h"
#include "engine/tex_parser.h"
#include "exercises/exercises.h"
#include "exercises/task_numbers.h"
#include "support/variant_answers.h"

namespace drill {
namespace {

const TNumberFormat kComma{","};

bool Near(double value, double expected, double relative) {
    return std::fabs(value - expected) <= relative * std::fabs(expected);
}

template <typename T, std::size_t N>
bool OneOf(const T& value, const std::array<T, N>& choices) {
    return std::find(choices.begin(), choices.end(), value) != choices.end();
}

// What is wrong with the given numbers, or nothing.
std::string NumbersFault(const TTaskNumbers& numbers) {
    struct TCheck {
        std::string operator()(const TTask1Numbers& n) const {
            if (!OneOf(n.System, std::array{Given(8, 1), Given(85, 2), Given(9, 1), Given(95, 2)}))
                return "R_S";
            return n.Elements >= 5 && n.Elements <= 20 ? "" : "N";
        }
        std::string operator()(const TTask2Numbers& n) const {
            if (!OneOf(n.Hours, std::array{100, 200, 500, 1000, 2000, 5000})) return "t";
            for (const int count : {n.Ts1Count, n.Ts2Count})
                if (count < 10 || count > 200 || count % 10 != 0) return "N";
            for (const TPowerOfTen& rate : {n.Ts1Rate, n.Ts2Rate})
                if (!OneOf(rate.Factor, std::array{Given(1), Given(2), Given(5)}) ||
                    rate.Exponent < -8 || rate.Exponent > -5)
                    return "λ";
            const long double rate =
                n.Ts1Count * n.Ts1Rate.Value() + n.Ts2Count * n.Ts2Rate.Value();
            const long double reliability = std::exp(-rate * n.Hours);
            return reliability >= 0.5L && reliability <= 0.999L ? "" : "R_S(t)";
        }
        std::string operator()(const TTask3Numbers& n) const {
            // f = λ/e to four significant digits, λ = {1…9}·10⁻ᵏ, k = 3…6.
            if (n.Density.Units < 1000 || n.Density.Units > 9999) return "four digits of f";
            const double rate = static_cast<double>(n.Density.Value()) * std::exp(1.0);
            // The exponent compared as a whole number: 10⁻⁶ as a double from pow() may fall
            // below the literal 1e-6 in another C library (MinGW's does).
            const int exponent = static_cast<int>(std::floor(std::log10(rate) + 1e-9));
            const double power = std::pow(10.0, exponent);
            const double digit = std::round(rate / power);
            if (!Near(rate, digit * power, 5e-4) || exponent < -6 || exponent > -3) return "λ";
            return "";
        }
        std::string operator()(const TTask4Numbers& n) const {
            if (!OneOf(n.MeanHours, std::array{10'000, 20'000, 50'000, 100'000, 250'000, 500'000}))
                return "T_S";
            return n.SharePercent >= 80 && n.SharePercent <= 99 ? "" : "share";
        }
        std::string operator()(const TTask5Numbers& n) const {
            if (!OneOf(n.Alpha, std::array{Given(7, 1), Given(75, 2), Given(8, 1), Given(85, 2),
                                           Given(9, 1), Given(95, 2)}))
                return "α";
            return OneOf(n.Hours, std::array{100, 200, 500, 1000, 2000, 5000}) ? "" : "T_α";
        }
        std::string operator()(const TTask6Numbers& n) const {
            const TPowerOfTen rate = AsPowerOfTen(n.Rate);
            if (!OneOf(rate.Factor,
                       std::array{Given(1), Given(2), Given(25, 1), Given(4), Given(5)}) ||
                rate.Exponent < -5 || rate.Exponent > -3)
                return "λ";
            if (!OneOf(n.Hours, std::array{100, 200, 500, 1000, 2000})) return "t";
            const long double exponent = (n.Rate * Given(n.Hours)).Value();
            return exponent >= 0.01L && exponent <= 2.0L ? "" : "λt";
        }
    };
    return std::visit(TCheck{}, numbers);
}

std::vector<double> Values(const TExercise& ex) {
    std::vector<double> values;
    for (const TResultLine& line : ex.Results) values.push_back(line.Compute());
    return values;
}

// What is wrong with the results of the given numbers, or nothing: each result against the
// task's own relations between them.
std::string ResultsFault(const TTaskNumbers& numbers, const std::vector<double>& v) {
    struct TCheck {
        const std::vector<double>& V;
        std::string operator()(const TTask1Numbers& n) const {
            const double system = static_cast<double>(n.System.Value());
            if (!(V[0] > system && V[0] < 1)) return "R_0 outside (R_S; 1)";
            return Near(std::pow(V[0], n.Elements), system, 1e-12) ? "" : "R_0^N ≠ R_S";
        }
        std::string operator()(const TTask2Numbers&) const {
            return V[0] >= 0.5 && V[0] <= 0.999 ? "" : "R_S(t) outside 0,5…0,999";
        }
        std::string operator()(const TTask3Numbers& n) const {
            if (!(V[0] >= 0.999e-6 && V[0] <= 9.01e-3)) return "λ outside its range";
            return Near(V[0] / std::exp(1.0), static_cast<double>(n.Density.Value()), 1e-12)
                       ? ""
                       : "λ/e ≠ f";
        }
        std::string operator()(const TTask4Numbers& n) const {
            if (!Near(V[0] * n.MeanHours, 1, 1e-12)) return "λ ≠ 1/T_S";
            if (!(V[1] >= 100 && V[1] <= 112'000)) return "t outside 100…112 000 h";
            return Near(std::exp(-V[0] * V[1]), n.SharePercent / 100.0, 1e-12) ? ""
                                                                               : "R(t) ≠ share";
        }
        std::string operator()(const TTask5Numbers& n) const {
            if (!(V[0] >= 1e-5 && V[0] <= 3.6e-3)) return "λ outside its range";
            if (!Near(std::exp(-V[0] * n.Hours), static_cast<double>(n.Alpha.Value()), 1e-12))
                return "R(T_α) ≠ α";
            return Near(V[0] * V[1], 1, 1e-12) ? "" : "T_S ≠ 1/λ";
        }
        std::string operator()(const TTask6Numbers& n) const {
            const double rate = static_cast<double>(n.Rate.Value());
            if (!(V[0] >= std::exp(-2.0) * (1 - 1e-12) && V[0] <= std::exp(-0.01)))
                return "R(t) outside e^-2…e^-0,01";
            if (!Near(V[0], std::exp(-rate * n.Hours), 1e-12)) return "R(t) ≠ e^(-λt)";
            if (!Near(V[1], rate * V[0], 1e-12)) return "f ≠ λR";
            return Near(V[2] * rate, 1, 1e-12) ? "" : "T_S ≠ 1/λ";
        }
    };
    return std::visit(TCheck{v}, numbers);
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
        const TTaskNumbers numbers = VariantNumbers(task, k);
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

        std::vector<std::string> found{NumbersFault(numbers), ResultsFault(numbers, Values(ex)),
                                       TextFault(ex)};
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
        {4, 16},              // R_S, N
        {6, 20, 12, 20, 12},  // t, N_1, λ_1, N_2, λ_2 (R_S(t) keeps every one possible)
        {36},                 // f: 9 digits × 4 powers
        {6, 20},              // T_S, share
        {6, 6},               // T_α, α
        {15, 5},              // λ, t (λt keeps every one possible)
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
    std::vector<TTaskNumbers> numbers;
    std::vector<std::string> first;
    for (const int k : variants) {
        numbers.push_back(VariantNumbers(task, k));
        first.push_back(Fingerprint(MakeVariant(task, k)));
        EXPECT_EQ(NumbersOf(MakeVariant(task, k)), numbers.back());
    }
    for (int other = 1; other <= kExerciseCount; ++other) {
        for (const int k : {3, 5000, kLastVariant - 1}) (void)MakeVariant(other, k);
    }
    for (std::size_t i = variants.size(); i-- > 0;) {
        EXPECT_EQ(VariantNumbers(task, variants[i]), numbers[i]) << "variant " << variants[i];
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

// The same variant number gives these numbers on Linux and on Windows: the draws use only the
// standard's fixed generator and our own arithmetic.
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

TEST(VariantNumbersTest, NumbersOutsideTheRangeAreRefused) {
    EXPECT_THROW(VariantNumbers(1, 0), std::out_of_range);
    EXPECT_THROW(VariantNumbers(1, kLastVariant + 1), std::out_of_range);
    EXPECT_THROW(VariantNumbers(kExerciseCount + 1, 1), std::out_of_range);
}

// The course's task is no variant, and its numbers are the course's.
TEST(VariantNumbersTest, TheCoursesTaskIsNoVariant) {
    for (int task = 1; task <= kExerciseCount; ++task) {
        EXPECT_EQ(MakeExercise(task).Variant, 0);
        EXPECT_EQ(NumbersOf(MakeExercise(task)), CourseNumbers(task));
    }
    EXPECT_EQ(CourseNumbers(1), TTaskNumbers(TTask1Numbers{Given(9, 1), 10}));
    EXPECT_EQ(CourseNumbers(2),
              TTaskNumbers(TTask2Numbers{1000, 30, {Given(1), -6}, 100, {Given(1), -7}}));
    EXPECT_EQ(CourseNumbers(3), TTaskNumbers(TTask3Numbers{Given(1818, 7)}));
    EXPECT_EQ(CourseNumbers(4), TTaskNumbers(TTask4Numbers{250'000, 96}));
    EXPECT_EQ(CourseNumbers(5), TTaskNumbers(TTask5Numbers{Given(8, 1), 500}));
    EXPECT_EQ(CourseNumbers(6), TTaskNumbers(TTask6Numbers{Given(25, 5), 500}));
}

}  // namespace
}  // namespace drill
