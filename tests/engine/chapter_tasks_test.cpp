// Tasks 7 and 8, which exist only as task files: over every set of numbers their variants are
// drawn from, the pool is what the ranges allow, the results and typical mistakes are what the
// quantities' own relations give, computed here apart from the files' formulas, and every text
// and worked step is something the program can write and say.
#include <gtest/gtest.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/answers/result_feedback.h"
#include "engine/exercise.h"
#include "engine/tex/formula_speech.h"
#include "engine/tex/tex_parser.h"
#include "exercises/compiled_tasks.h"
#include "exercises/exercises.h"

namespace drill {
namespace {

const TNumberFormat kComma{","};

// A given number as the task's text writes it, read back: "20", "0,95", "5 · 10⁻⁶", "10⁻⁴".
double ReadWritten(std::string_view written) {
    static const std::vector<std::pair<std::string_view, char>> kSuperscripts{
        {"⁰", '0'}, {"¹", '1'}, {"²", '2'}, {"³", '3'}, {"⁴", '4'}, {"⁵", '5'},
        {"⁶", '6'}, {"⁷", '7'}, {"⁸", '8'}, {"⁹", '9'}, {"⁻", '-'}};
    std::string mantissa;
    std::string exponent;
    bool power = false;
    for (std::size_t i = 0; i < written.size();) {
        bool super = false;
        for (const auto& [glyph, digit] : kSuperscripts) {
            if (written.substr(i).starts_with(glyph)) {
                exponent += digit;
                i += glyph.size();
                super = true;
                break;
            }
        }
        if (super) continue;
        const char c = written[i];
        if (written.substr(i).starts_with("10") &&
            (written.substr(i + 2).starts_with("⁻") || written.substr(i + 2).starts_with("⁰"))) {
            power = true;
            i += 2;
            continue;
        }
        if ((c >= '0' && c <= '9') || c == ',') mantissa += c == ',' ? '.' : c;
        ++i;
    }
    double value = 1;
    if (!mantissa.empty())
        std::from_chars(mantissa.data(), mantissa.data() + mantissa.size(), value);
    int tens = 0;
    if (power) std::from_chars(exponent.data(), exponent.data() + exponent.size(), tens);
    return value * std::pow(10.0, tens);
}

// The given numbers of variant `variant` (0: the course's), by name.
std::optional<double> Given(int task, int variant, std::string_view name) {
    for (const auto& number : CompiledTask(task).GivenNumbers(variant))
        if (number.Name == name) return ReadWritten(number.Written);
    return std::nullopt;
}

// One set of a task's numbers in whole units, so that sets compare exactly: task 7 (N, λ₀ in
// 10⁻⁷/h, t), task 8 (N, t, R_S in hundredths).
using TSet = std::tuple<long, long, long>;

struct TNumbers {
    double N = 0;
    double Lambda0 = 0;  // task 7
    double T = 0;
    double Rs = 0;  // task 8
};

// A value as a learner's calculator shows it, with a decimal comma: "1,234567e-05".
std::string Typed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6e", value);
    std::string typed = text;
    if (const auto point = typed.find('.'); point != std::string::npos) typed[point] = ',';
    return typed;
}

using TValue = std::function<double(const TNumbers&)>;

struct TChapterTask {
    const char* name;
    int task;
    // The names of the file's given numbers that make a set, in the set's order.
    std::vector<std::string_view> names;
    // From the set's whole units to the numbers and back.
    std::function<TNumbers(const TSet&)> numbers;
    std::function<TSet(double, double, double)> set;
    // Every set the ranges allow, the course's included, before any condition.
    std::function<std::vector<TSet>()> ranges;
    std::function<bool(const TNumbers&)> condition;
    TSet course;
    int poolSize;  // counted by python3 over the same ranges and condition
    // Each result from the quantities' relations, and each result's typical mistakes in the
    // file's order.
    std::vector<TValue> results;
    std::vector<std::vector<TValue>> mistakes;
    std::vector<std::string> courseResultTexts;
};

void PrintTo(const TChapterTask& c, std::ostream* os) { *os << c.name; }

const TChapterTask kTask7{
    "Task7",
    7,
    {"N", "\\lambda_0", "t"},
    [](const TSet& s) {
        return TNumbers{.N = double(std::get<0>(s)),
                        .Lambda0 = double(std::get<1>(s)) * 1e-7,
                        .T = double(std::get<2>(s))};
    },
    [](double n, double lambda0, double t) {
        return TSet{std::lround(n), std::lround(lambda0 * 1e7), std::lround(t)};
    },
    [] {
        std::vector<TSet> sets;
        for (long n = 5; n <= 50; n += 5)
            for (long tens : {10, 100})  // 10⁻⁶ and 10⁻⁵ in units of 10⁻⁷
                for (long m10 : {10, 20, 25, 40, 50, 80})
                    for (long t : {100, 200, 500, 1000, 2000, 5000})
                        sets.emplace_back(n, tens * m10 / 10, t);
        return sets;
    },
    [](const TNumbers& x) {
        const double r = std::exp(-x.N * x.Lambda0 * x.T);
        return 0.5 <= r && r <= 0.999;
    },
    TSet{20, 50, 1000},
    543,
    {
        [](const TNumbers& x) { return x.N * x.Lambda0; },
        [](const TNumbers& x) { return std::exp(-x.N * x.Lambda0 * x.T); },
        [](const TNumbers& x) { return 1 / (x.N * x.Lambda0); },
    },
    {
        {
            [](const TNumbers& x) { return x.Lambda0; },              // N forgotten
            [](const TNumbers& x) { return x.Lambda0 / x.N; },        // divided by N
            [](const TNumbers& x) { return 1 / (x.N * x.Lambda0); },  // T_S typed
        },
        {
            [](const TNumbers& x) { return std::exp(-x.Lambda0 * x.T); },            // an element's
            [](const TNumbers& x) { return 1 - std::exp(-x.N * x.Lambda0 * x.T); },  // F_S
            [](const TNumbers& x) { return std::pow(10.0, -x.N * x.Lambda0 * x.T); },  // base 10
        },
        {
            [](const TNumbers& x) { return 1 / x.Lambda0; },    // an element's T_0
            [](const TNumbers& x) { return x.N / x.Lambda0; },  // N times T_0
            [](const TNumbers& x) { return x.N * x.Lambda0; },  // λ_S typed
        },
    },
    // λ_S = 10⁻⁴ 1/h, R_S = e^(−0,1) = 0,904837…, T_S = 10 000 h.
    {"0,00010000 [1/h]", "0,9048 [1]", "10000,00 [hodin]"},
};

double Ln(double x) { return std::log(x); }

const TChapterTask kTask8{
    "Task8",
    8,
    {"N", "t", "R_S"},
    [](const TSet& s) {
        return TNumbers{.N = double(std::get<0>(s)),
                        .T = double(std::get<1>(s)),
                        .Rs = double(std::get<2>(s)) / 100.0};
    },
    [](double n, double t, double rs) {
        return TSet{std::lround(n), std::lround(t), std::lround(rs * 100)};
    },
    [] {
        std::vector<TSet> sets;
        for (long n = 2; n <= 50; ++n)
            for (long t : {100, 200, 500, 1000, 2000, 5000, 10000})
                for (long r = 90; r <= 99; ++r) sets.emplace_back(n, t, r);
        return sets;
    },
    [](const TNumbers&) { return true; },
    TSet{10, 1000, 95},
    3429,
    {
        [](const TNumbers& x) { return -Ln(x.Rs) / x.T; },
        [](const TNumbers& x) { return -Ln(x.Rs) / (x.N * x.T); },
        [](const TNumbers& x) { return x.N * x.T / -Ln(x.Rs); },
    },
    {
        {
            [](const TNumbers& x) { return -std::log10(x.Rs) / x.T; },  // log₁₀
            [](const TNumbers& x) { return -Ln(1 - x.Rs) / x.T; },      // F for R
            [](const TNumbers& x) { return Ln(x.Rs) / x.T; },           // sign
            [](const TNumbers& x) { return -Ln(x.Rs); },                // not divided by t
            [](const TNumbers& x) { return (1 - x.Rs) / x.T; },         // λt ≈ 1 − R
        },
        {
            [](const TNumbers& x) { return -Ln(x.Rs) / x.T; },                  // the system's
            [](const TNumbers& x) { return x.N * -Ln(x.Rs) / x.T; },            // times N
            [](const TNumbers& x) { return -std::log10(x.Rs) / (x.N * x.T); },  // log₁₀
            [](const TNumbers& x) { return -Ln(1 - x.Rs) / (x.N * x.T); },      // F for R
            [](const TNumbers& x) { return Ln(x.Rs) / (x.N * x.T); },           // sign
        },
        {
            [](const TNumbers& x) { return x.T / -Ln(x.Rs); },                // the system's
            [](const TNumbers& x) { return -Ln(x.Rs) / (x.N * x.T); },        // λ₀ typed
            [](const TNumbers& x) { return x.N * x.T / -std::log10(x.Rs); },  // log₁₀
            [](const TNumbers& x) { return x.N * x.T / -Ln(1 - x.Rs); },      // F for R
        },
    },
    // λ_S = −ln 0,95 / 1000 = 5,12933·10⁻⁵ 1/h, λ₀ = 5,12933·10⁻⁶ 1/h, T₀ = 194 957,26 h.
    {"0,000051293 [1/h]", "0,0000051293 [1/h]", "194957,3 [hodin]"},
};

TSet SetOf(const TChapterTask& c, int variant) {
    std::vector<double> values;
    for (const std::string_view name : c.names) {
        const std::optional<double> value = Given(c.task, variant, name);
        EXPECT_TRUE(value) << name;
        values.push_back(value.value_or(0));
    }
    return c.set(values[0], values[1], values[2]);
}

bool Near(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::fabs(b); }

class ChapterTaskTest : public ::testing::TestWithParam<TChapterTask> {};

TEST_P(ChapterTaskTest, PoolIsEverySetTheRangesAllowOnce) {
    const TChapterTask& c = GetParam();
    std::set<TSet> expected;
    for (const TSet& s : c.ranges())
        if (s != c.course && c.condition(c.numbers(s))) expected.insert(s);
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(c.poolSize));
    ASSERT_EQ(PoolSize(c.task), c.poolSize);
    EXPECT_EQ(SetOf(c, 0), c.course);
    std::set<TSet> drawn;
    for (int k = kFirstVariant; k <= c.poolSize; ++k) {
        const TSet s = SetOf(c, k);
        EXPECT_TRUE(expected.count(s)) << "variant " << k << " outside the ranges";
        EXPECT_TRUE(drawn.insert(s).second) << "variant " << k << " repeats a set";
    }
    EXPECT_EQ(drawn, expected);
}

TEST_P(ChapterTaskTest, CourseResultsAreWrittenAsTheCourseWrites) {
    const TChapterTask& c = GetParam();
    TExercise ex = MakeExercise(c.task);
    for (std::size_t r = 0; r < ex.RowCount(); ++r) ex.ClickCell(r, ex.Row(r).Correct);
    ex.CheckSolution(kComma);
    ASSERT_TRUE(ex.Solved());
    ASSERT_EQ(ex.Results.size(), c.courseResultTexts.size());
    const TNumbers x = c.numbers(c.course);
    for (std::size_t i = 0; i < ex.Results.size(); ++i) {
        EXPECT_EQ(ex.Results[i].Text, c.courseResultTexts[i]);
        EXPECT_TRUE(Near(ex.Results[i].Compute(), c.results[i](x))) << "result " << i;
    }
}

// Every variant number: the results are the quantities' own, the results as the program
// writes them solve the variant, and no text holds what the program should never write.
TEST_P(ChapterTaskTest, EveryVariantIsRightAndWellWritten) {
    const TChapterTask& c = GetParam();
    int faults = 0;
    for (int k = kFirstVariant; k <= kLastVariant && faults < 5; ++k) {
        TExercise ex = MakeVariant(c.task, k);
        const TNumbers x = c.numbers(SetOf(c, k));
        ASSERT_EQ(ex.Results.size(), c.results.size());
        for (std::size_t i = 0; i < ex.Results.size(); ++i)
            if (!Near(ex.Results[i].Compute(), c.results[i](x))) {
                ADD_FAILURE() << "variant " << k << " result " << i;
                ++faults;
            }
        for (std::size_t r = 0; r < ex.RowCount(); ++r) ex.ClickCell(r, ex.Row(r).Correct);
        ex.CheckSolution(kComma);
        ASSERT_TRUE(ex.ResultsShown) << "variant " << k;
        for (std::size_t i = 0; i < ex.Results.size(); ++i) {
            const std::string& written = ex.Results[i].Text;
            ex.TypeResult(i, written.substr(0, written.find(" [")));
        }
        ex.CheckSolution(kComma);
        if (!ex.Solved()) {
            ADD_FAILURE() << "variant " << k << " not solved by its written results";
            ++faults;
        }

        std::vector<std::string> texts = ex.TaskText;
        texts.insert(texts.end(), ex.SelectionText.begin(), ex.SelectionText.end());
        for (std::size_t r = 0; r < ex.RowCount(); ++r) {
            const TChoiceRow& row = ex.Row(r);
            texts.insert(texts.end(), {row.Caption, row.SpokenCaption, row.Goal});
            if (row.SecondReading)
                texts.insert(texts.end(), {row.SecondReading->Why, row.SecondReading->WhySpoken});
            EXPECT_EQ(row.SpokenCaption.find_first_of("⁻·^_"), std::string::npos)
                << row.SpokenCaption;
        }
        for (const std::string& text : texts) {
            // A decimal point or the C library's exponent ("1.5", "5e-06") between digits.
            const bool cNumber = [&] {
                const auto digit = [&](std::size_t i) {
                    return std::isdigit(static_cast<unsigned char>(text[i])) != 0;
                };
                for (std::size_t i = 1; i + 2 < text.size(); ++i)
                    if ((text[i] == '.' && digit(i - 1) && digit(i + 1)) ||
                        (text[i] == 'e' && digit(i - 1) && text[i + 1] == '-' && digit(i + 2)))
                        return true;
                return false;
            }();
            if (cNumber || text.find("  ") != std::string::npos || text.starts_with(' ') ||
                text.find("nan") != std::string::npos || text.find('{') != std::string::npos) {
                ADD_FAILURE() << "variant " << k << ": \"" << text << '"';
                ++faults;
            }
        }
        std::string taskText;
        for (const std::string& line : ex.TaskText) taskText += line + "\n";
        for (const auto& number : CompiledTask(c.task).GivenNumbers(k)) {
            if (number.Name == c.names[0] || number.Name == c.names[1] ||
                number.Name == c.names[2]) {
                EXPECT_NE(taskText.find(number.Written), std::string::npos)
                    << "variant " << k << " " << number.Name;
            }
        }
    }
}

// Each listed mistake, computed here from its own wrong relation, is the value the file's
// formula gives, lies outside what the check accepts, and typed, is named by its sentence.
TEST_P(ChapterTaskTest, EveryMistakeIsNamedInEveryVariant) {
    const TChapterTask& c = GetParam();
    int faults = 0;
    for (int k = kFirstVariant; k <= c.poolSize && faults < 5; ++k) {
        const TExercise ex = MakeVariant(c.task, k);
        const TNumbers x = c.numbers(SetOf(c, k));
        for (std::size_t line = 0; line < ex.Results.size(); ++line) {
            const auto& listed = ex.Results[line].Mistakes;
            ASSERT_EQ(listed.size(), c.mistakes[line].size()) << "result " << line;
            TExampleTexts example;
            const TExpectedResult expected = ExpectedResult(ex.Results[line], kComma, example);
            for (std::size_t m = 0; m < listed.size(); ++m) {
                const double value = c.mistakes[line][m](x);
                const TResultFeedback feedback = CheckTypedResult(Typed(value), expected, kComma);
                if (!Near(listed[m].Value, value) || feedback.Verdict != TResultVerdict::Wrong ||
                    feedback.Message != listed[m].Sentence) {
                    ADD_FAILURE() << "variant " << k << " result " << line << " mistake " << m
                                  << " typed " << Typed(value) << ": " << feedback.Message;
                    ++faults;
                }
            }
            const TResultFeedback right =
                CheckTypedResult(Typed(c.results[line](x)), expected, kComma);
            EXPECT_EQ(right.Verdict, TResultVerdict::Accepted) << "variant " << k;
        }
    }
}

// Each step gives its result, in order, and its worked TeX with the variant's numbers put in
// is read and said by the program's own composer, in words without notation or digits.
TEST_P(ChapterTaskTest, EveryWorkedStepIsReadByTheComposer) {
    const TChapterTask& c = GetParam();
    int faults = 0;
    for (int k = 0; k <= c.poolSize && faults < 5; ++k) {
        const TExercise ex = k == 0 ? MakeExercise(c.task) : MakeVariant(c.task, k);
        ASSERT_EQ(ex.StepRows.size(), ex.Results.size());
        for (std::size_t s = 0; s < ex.StepRows.size(); ++s) {
            const TWorkedStep& worked = ex.StepRows[s].Worked;
            EXPECT_EQ(worked.Result, s);
            const TParsedFormula parsed = ParseTex(worked.Tex);
            if (parsed.Error) {
                ADD_FAILURE() << "variant " << k << ": " << worked.Tex << ": "
                              << parsed.Error->Describe();
                ++faults;
                continue;
            }
            const std::string words = SpeakFormula(parsed.Root);
            if (words.empty() || words.find_first_of("_^{}\\0123456789") != std::string::npos) {
                ADD_FAILURE() << "variant " << k << ": \"" << words << '"';
                ++faults;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FileOnly, ChapterTaskTest, ::testing::Values(kTask7, kTask8),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace drill
