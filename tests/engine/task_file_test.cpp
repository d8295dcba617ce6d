// The tasks written as task files, against the C++ tasks that the program uses: made from the
// file, each is the same exercise for the course's numbers and for every variant of its pool.
// And a file with a fault is refused with the place of the fault.
#include "engine/tasks/task_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/exercise.h"
#include "engine/tasks/task_text_guard.h"
#include "exercises/exercises.h"
#include "exercises/task_files.h"

namespace drill {
namespace {

// The program reads its compiled-in files checking the course's numbers only: every variant of
// every one of them is made here, where a fault fails the build's tests and never a learner.
TEST(CompiledTaskFiles, EveryOneLoadsWithEveryVariantMade) {
    // An empty list would let the loop below pass without having made a single task.
    ASSERT_FALSE(CompiledTaskFiles().empty());
    for (const TCompiledTaskFile& file : CompiledTaskFiles()) {
        // Load with a text and a name makes every variant of the pool, not just the course's
        // numbers. The row DivisionByZeroOverThePool below rests on the same call: its formula has
        // a value for the course's N and none for N = 5.
        const auto loaded = TTaskFromFile::Load(file.Text, std::string(file.Name));
        // The streamed text is evaluated just when the expectation fails, so std::get of the error
        // is not reached with a loaded task, where it would throw std::bad_variant_access. EXPECT
        // rather than ASSERT lets the remaining files be checked after one has failed.
        EXPECT_TRUE(std::holds_alternative<TTaskFromFile>(loaded))
            << std::get<TTaskFileError>(loaded).Describe();
    }
}

// A small task whose lines the broken files below change one at a time.
const std::vector<std::string> kSmallTask{
    R"(number = 1)",                                                       // 1
    R"(text = "Počet prvků je {N}.")",                                     // 2
    R"([[given]])",                                                        // 3
    R"(name = "N")",                                                       // 4
    R"(course = 10)",                                                      // 5
    R"(from = 5)",                                                         // 6
    R"(to = 30)",                                                          // 7
    R"(step = 1)",                                                         // 8
    R"([[value_row]])",                                                    // 9
    R"(caption = "{N}")",                                                  // 10
    R"(symbols = ['R_\mathrm{S}', 'R_0', 'N', 'F_0', 'F_\mathrm{S}'])",    // 11
    R"(right = 3)",                                                        // 12
    R"(goal = "počet prvků systému")",                                     // 13
    R"([[step]])",                                                         // 14
    R"(symbols = ['F_0 = N', 'R_0 = N', 'R_0 = 1', 'N = R_0', 'N = 1'])",  // 15
    R"(right = 4)",                                                        // 16
    R"(goal = "převrácená hodnota počtu")",                                // 17
    R"(worked = 'R_0 = \frac{1}{\given{N}}')",                             // 18
    R"([[result]])",                                                       // 19
    R"(caption = "Výsledek = ")",                                          // 20
    R"(step = 1)",                                                         // 21
    R"(pattern = "%4.4f")",                                                // 22
    R"(unit = " [1]")",                                                    // 23
    R"([[result.mistake]])",                                               // 24
    R"(formula = 'N')",                                                    // 25
    R"(sentence = "Výsledek je počet prvků.")",                            // 26
};

std::string SmallTaskWith(int line, const std::string& text) {
    std::string file;
    for (std::size_t i = 0; i < kSmallTask.size(); ++i)
        file += (static_cast<int>(i) + 1 == line ? text : kSmallTask[i]) + "\n";
    return file;
}

// The untouched task has to load, or a fault already in kSmallTask could be what gets the broken
// files below refused.
TEST(TaskFile, SmallTaskLoads) {
    const auto loaded = TTaskFromFile::Load(SmallTaskWith(0, ""), "small.toml");
    ASSERT_TRUE(std::holds_alternative<TTaskFromFile>(loaded))
        << std::get<TTaskFileError>(loaded).Describe();
    const TExercise course = std::get<TTaskFromFile>(loaded).Course();
    EXPECT_EQ(course.TaskText, std::vector<std::string>{"Počet prvků je 10."});
    // Step 1's worked formula, 1/N, for N = 10. Comparing the doubles exactly works because 1.0 /
    // 10 rounds to the same double as the literal 0.1.
    EXPECT_EQ(course.Results.at(0).Compute(), 0.1);
    // The mistake's formula is N itself, so the wrong result it stands for is the course's 10.
    EXPECT_EQ(course.Results.at(0).Mistakes.at(0).Value, 10);
    // From 5 to 30 by 1 there are 26 values, and one of them is the course's.
    EXPECT_EQ(std::get<TTaskFromFile>(loaded).PoolSize(), 25);  // 5…30 without the course's 10
}

// A count in a text takes the noun's form that agrees with it, whatever the variant's count.
struct TAgreement {
    const char* Name;
    std::string Given;  // line 5 onwards: the course's value and the values of the variants
    // Three forms, for 1, for 2 to 4 and for 5 or more, or four, the last for a number with
    // decimals. With three, such a number takes the middle one.
    std::string Forms;
    std::string Written;  // the course's text
};

class AgreeingNoun : public testing::TestWithParam<TAgreement> {};

TEST_P(AgreeingNoun, FollowsTheCount) {
    std::vector<std::string> lines(kSmallTask);
    lines[1] = "text = \"Systém má {N:" + GetParam().Forms + "}.\"";
    // The course's value alone is replaced; from = 5, to = 30 and step = 1 stay. Values such as 1
    // or 0,5 are therefore outside the range of the variants, and the file still has to load.
    lines[4] = GetParam().Given;
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    const auto loaded = TTaskFromFile::Load(text, "small.toml");
    ASSERT_TRUE(std::holds_alternative<TTaskFromFile>(loaded))
        << std::get<TTaskFileError>(loaded).Describe();
    EXPECT_EQ(std::get<TTaskFromFile>(loaded).Course().TaskText,
              std::vector<std::string>{GetParam().Written});
}

// The whole counts sit on the borders between forms: 1, then 2 and 4, then 5. 21 is there because
// it takes hodin, the form for 5 or more, and not the form of its last digit. A decimal value is
// written in quotes with a comma; 0,5 has a fourth form to take, prvku, while 2,5 has three and
// gets hodiny.
INSTANTIATE_TEST_SUITE_P(
    Counts, AgreeingNoun,
    testing::Values(TAgreement{"One", "course = 1", "prvek/prvky/prvků", "Systém má 1 prvek."},
                    TAgreement{"Two", "course = 2", "prvek/prvky/prvků", "Systém má 2 prvky."},
                    TAgreement{"Four", "course = 4", "prvek/prvky/prvků", "Systém má 4 prvky."},
                    TAgreement{"Five", "course = 5", "prvek/prvky/prvků", "Systém má 5 prvků."},
                    TAgreement{"Twenty", "course = 20", "prvek/prvky/prvků", "Systém má 20 prvků."},
                    TAgreement{"TwentyOne", "course = 21", "hodina/hodiny/hodin",
                               "Systém má 21 hodin."},
                    TAgreement{"Decimal", R"(course = "2,5")", "hodina/hodiny/hodin",
                               "Systém má 2,5 hodiny."},
                    TAgreement{"DecimalOwnForm", R"(course = "0,5")", "prvek/prvky/prvků/prvku",
                               "Systém má 0,5 prvku."}),
    [](const auto& test) { return std::string(test.param.Name); });

// Letters beyond ASCII where toml++ reads them safely, and a byte order mark, load.
class GuardedTaskFile : public testing::TestWithParam<std::pair<int, std::string>> {};

// These are near neighbours of texts that BrokenTaskFile expects to be refused, so a guard made
// too strict fails here.
TEST_P(GuardedTaskFile, Loads) {
    const auto& [line, text] = GetParam();
    const auto loaded = TTaskFromFile::Load(SmallTaskWith(line, text), "small.toml");
    EXPECT_TRUE(std::holds_alternative<TTaskFromFile>(loaded))
        << std::get<TTaskFileError>(loaded).Describe();
}

INSTANTIATE_TEST_SUITE_P(
    Texts, GuardedTaskFile,
    testing::Values(std::pair{1, "\xEF\xBB\xBFnumber = 1  # číslo úlohy"},
                    std::pair{2, "text = \"\"\"Počet \\\n  prvků je {N}.\nčas\"\"\""},
                    std::pair{2, "text = '''Počet \\\nčas {N}.'''"},
                    std::pair{13, R"(goal = """čas "" ""č""""  # ""č)"},
                    std::pair{13, R"(goal = "čas \"č")"},
                    std::pair{11, R"(symbols = [ "P05", 'P03',"N",)" "\n" R"("P02", "P04"])"}));

// A graph of R(t) with λ the result 1/N, its point at t = N hours.
const std::string kSmallGraph = "\n[[figures.graph]]"             // 27
                                "\nkind = \"spolehlivost\""       // 28
                                "\nrate = { result = 1 }"          // 29
                                "\ntime = { given = \"N\", unit = \"h\" }"  // 30
                                "\nvalue = { result = 1 }";        // 31

std::string SmallGraphWith(int line, const std::string& text) {
    std::vector<std::string> lines{""};
    for (const char c : kSmallGraph)
        c == '\n' ? lines.push_back("") : (void)lines.back().push_back(c);
    std::string graph;
    for (std::size_t i = 1; i < lines.size(); ++i)
        graph += "\n" + (static_cast<int>(i) + 26 == line ? text : lines[i]);
    return SmallTaskWith(26, kSmallTask[25] + graph);
}

// The graph names its numbers by where they come from: result = 1 is the first result, counted
// from 1, and given = "N" is the given number. For the course that makes the rate 1/10 and puts
// the point at t = 10 h.
TEST(TaskFile, SmallTaskDrawsItsGraph) {
    const auto loaded = TTaskFromFile::Load(SmallGraphWith(0, ""), "small.toml");
    ASSERT_TRUE(std::holds_alternative<TTaskFromFile>(loaded))
        << std::get<TTaskFileError>(loaded).Describe();
    // Kept by value, so the figures outlast the exercise they are taken from and the reference to
    // the graph below stays good.
    const TFigures figures = std::get<TTaskFromFile>(loaded).Course().Figures;
    EXPECT_FALSE(figures.Diagram.has_value());
    // ASSERT, since the next line indexes the vector, which would be undefined behaviour with no
    // graph in it.
    ASSERT_EQ(figures.Graphs.size(), 1u);
    const TGraph& graph = figures.Graphs[0];
    EXPECT_EQ(graph.Kind, TCurveKind::Reliability);
    EXPECT_EQ(graph.Rate, 0.1);
    EXPECT_EQ(graph.Time.Number.Value, 10);
    EXPECT_EQ(graph.Time.Number.Unit, TUnit::Hours);
    EXPECT_EQ(graph.Time.Number.Pattern, "%.0f");  // N's own decimals
    EXPECT_EQ(graph.Value.Number.Pattern, "%4.4f");  // the result's
    // 10 · 1.15 = 11.5, which is rounded up to 12.
    EXPECT_EQ(graph.End, 12);  // 10 h and a margin of 15 %, up to a round number
}

// M = 1000 N / 3 = 3333,33… for the course's N = 10, rounded as the file says.
struct TRounding {
    std::string Name;
    // A whole TOML line, either significant_digits or decimals. A number with a formula must have
    // exactly one of them; FormulaNumberNotRounded below is the file with neither.
    std::string Key;
    std::string Text;
};

class DerivedNumber : public testing::TestWithParam<TRounding> {};

TEST_P(DerivedNumber, IsRoundedAsItsFileSays) {
    const std::string file = SmallTaskWith(2, R"(text = "M je {M}.")") +
                             "[[given]]\nname = \"M\"\nformula = '\\frac{1000 N}{3}'\n" +
                             GetParam().Key + "\n";
    const auto loaded = TTaskFromFile::Load(file, "small.toml");
    ASSERT_TRUE(std::holds_alternative<TTaskFromFile>(loaded))
        << std::get<TTaskFileError>(loaded).Describe();
    EXPECT_EQ(std::get<TTaskFromFile>(loaded).Course().TaskText,
              std::vector<std::string>{GetParam().Text});
}

// 3333.33… has four digits before the decimal point. Six significant digits leave two decimals,
// 3333,33; two reach only the hundreds and give 3300, filled up with zeros; three decimals give
// 3333,333.
INSTANTIATE_TEST_SUITE_P(Roundings, DerivedNumber,
                         testing::Values(TRounding{"ToSignificantDigits", "significant_digits = 6",
                                                   "M je 3333,33."},
                                         TRounding{"ToHundredsBySignificantDigits",
                                                   "significant_digits = 2", "M je 3300."},
                                         TRounding{"ToDecimals", "decimals = 3", "M je 3333,333."}),
                         [](const auto& test) { return test.param.Name; });

// A fault to put into a file and the error expected for it. BrokenTaskFile and BrokenFigure share
// the type but read it differently: the first compares What whole and heeds FaultLine, the second
// looks for What inside the error and expects the fault on Line itself, which there counts on into
// the graph's lines.
struct TBrokenFile {
    std::string Name;
    int Line;  // of kSmallTask, replaced by Text
    // Taken whole, line breaks included. NulByte hands std::string a length of 12, since without
    // it the text would end at the zero byte.
    std::string Text;
    // Counts characters from 1, not bytes. In LetterEscapedInLongText the č of Počet comes before
    // the fault and takes one column, so the second č is at 18; by bytes it would be at 19.
    int Column;         // where the error is placed on its line
    std::string What;   // the error's words, whole
    int FaultLine = 0;  // where the error is placed, when not on Line
};

class BrokenTaskFile : public testing::TestWithParam<TBrokenFile> {};

// The comment line alone is over the limit, by its two leading bytes. number = 1 follows on a line
// of its own, so the task lacks nothing and its size is the fault left to find.
const std::string kOverAMebibyte = "# " + std::string(kMaxTaskFileBytes, 'x') + "\nnumber = 1";

TEST_P(BrokenTaskFile, IsRefusedWithThePlaceOfItsFault) {
    const TBrokenFile& broken = GetParam();
    const auto loaded = TTaskFromFile::Load(SmallTaskWith(broken.Line, broken.Text), "small.toml");
    // Stops here when the file was loaded after all: std::get of the error below would throw.
    ASSERT_TRUE(std::holds_alternative<TTaskFileError>(loaded));
    const TTaskFileError& error = std::get<TTaskFileError>(loaded);
    EXPECT_EQ(error.File, "small.toml");
    const int line = broken.FaultLine != 0 ? broken.FaultLine : broken.Line;
    // The parentheses keep the macro from taking the comma inside the braces for one between its
    // own arguments.
    EXPECT_EQ(error.Place, (TSourcePlace{line, broken.Column})) << error.Describe();
    // The whole sentence is compared, so a changed wording, list of known names or range in a
    // message fails here and has to be changed in the row too.
    EXPECT_EQ(error.What, broken.What) << error.Describe();
}

// A misspelt key is placed on its value: column 7 for gol. A fault in TeX between single
// apostrophes gets its own column, 29 for x^, but in ''' quotes the start of the text, 26. Some
// faults are arithmetic. From 5 by 2 the values pass 29 and 31 and miss 30. In units of 10^-18, 5
// is 5·10^18 and fits a long long, 30 is 3·10^19 and does not, so the error is placed on to. N and
// M make 26·1000 combinations; K takes them past a million and gets the error.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenTaskFile,
    testing::Values(
        TBrokenFile{
            "BadToml", 12, "right = = 3", 9,
            "soubor není platný TOML: Error while parsing value: could not determine value type"},
        TBrokenFile{"UnknownSymbolInMistake", 25, R"(formula = 'M \cdot N')", 11,
                    "vzorec nemá hodnotu pro zadaná čísla 10: neznámý symbol „M“ – zadaná čísla a "
                    "výsledky dřívějších kroků jsou: N, R_0"},
        TBrokenFile{"UnknownGivenInStep", 18, R"(worked = 'R_0 = \given{M}')", 10,
                    "neznámé zadané číslo „M“ – zadaná čísla jsou: N"},
        TBrokenFile{"UnknownGivenInText", 2, R"(text = "Počet {M}.")", 8,
                    "neznámé zadané číslo „M“ – zadaná čísla jsou: N"},
        // A row's right answer is the place of its symbol in the row, 1…5.
        TBrokenFile{"ValueRowWithoutRight", 12, "# right = 3", 1,
                    "u řádku zadané hodnoty chybí správná odpověď (right = 1…5)", 9},
        TBrokenFile{"StepWithoutRight", 16, "# right = 4", 1,
                    "u kroku chybí správná odpověď (right = 1…5)", 14},
        TBrokenFile{"RightZero", 12, "right = 0", 9,
                    "správná odpověď right = 0 není pořadí symbolu v řádku (1…5)"},
        TBrokenFile{"RightSix", 16, "right = 6", 9,
                    "správná odpověď right = 6 není pořadí symbolu v řádku (1…5)"},
        TBrokenFile{"SecondReadingIsTheRightOne", 12,
                    "right = 3\nsecond_reading = { symbol = 3, why = \"x\", spoken = \"x\" }", 29,
                    "druhé čtení symbol = 3 je správná odpověď řádku; zadejte pořadí jiného "
                    "symbolu téhož řádku (1…5)",
                    13},
        TBrokenFile{"SecondReadingOutsideTheRow", 12,
                    "right = 3\nsecond_reading = { symbol = 6, why = \"x\", spoken = \"x\" }", 29,
                    "druhé čtení symbol = 6 není pořadí symbolu v řádku (1…5)", 13},
        // The names a formula may use are told with the fault: a misspelt one is found there.
        TBrokenFile{"UnknownSymbolInWorkedFormula", 18, R"(worked = 'R_0 = \frac{1}{\lambda_2}')",
                    10,
                    "vzorec nemá hodnotu pro zadaná čísla 10: neznámý symbol „λ_2“ – zadaná čísla "
                    "a výsledky dřívějších kroků jsou: N"},
        TBrokenFile{"WorkedFormulaNoTex", 18, R"(worked = 'R_0 = \frac{1}')", 10,
                    "vzorec nemá hodnotu pro zadaná čísla 10: vzorec nelze přečíst, očekává se "
                    "jmenovatel \\frac"},
        // TeX on one line in apostrophes is placed on its character; elsewhere on its text.
        TBrokenFile{"TexFaultOnItsCharacter", 15, R"(symbols = ['F_0', 'R_0', 'x^', 'N', 't'])", 29,
                    "symbol „x^“: vzorec nelze přečíst, očekává se horní index za „^“"},
        TBrokenFile{"TexFaultInALongText", 15, R"(symbols = ['F_0', 'R_0', '''x^''', 'N', 't'])",
                    26, "symbol „x^“: vzorec nelze přečíst, očekává se horní index za „^“"},
        TBrokenFile{"UnclosedText", 13, R"(goal = "počet)", 14,
                    "soubor není platný TOML: Error while parsing string: unescaped control "
                    "characters other than TAB (U+0009) are explicitly prohibited"},
        TBrokenFile{"RightOutsideItsRow", 12, "right = 7", 9,
                    "správná odpověď right = 7 není pořadí symbolu v řádku (1…5)"},
        // N = 5 is a variant's: no value there, though the course's N = 10 has one.
        TBrokenFile{"DivisionByZeroOverThePool", 18, R"(worked = 'R_0 = \frac{1}{\given{N} - 5}')",
                    10, "vzorec nemá hodnotu pro zadaná čísla 5: dělení nulou"},
        TBrokenFile{"MisspeltKey", 17, R"(gol = "převrácená hodnota")", 7,
                    "neznámý klíč „gol“ – zde se píše: symbols, right, goal, worked, substituted, "
                    "from_given, other_formulas, short_inverse"},
        TBrokenFile{"SymbolNoFormula", 15, R"(symbols = ['F_0', 'R_0', '\foo', 'N', 't'])", 27,
                    "symbol „\\foo“: vzorec nelze přečíst, očekává se známý příkaz (např. \\frac, "
                    "\\sqrt, \\lambda), ne \\foo"},
        // A row never shows a symbol twice: the one ticked tells the box ticked.
        TBrokenFile{"SymbolTwiceInARow", 15, R"(symbols = ['F_0', 'R_0', 'F_0', 'N', 't'])", 26,
                    "symbol „F_0“ je v řádku dvakrát; každý smí být v řádku jen jednou"},
        TBrokenFile{
            "StepNamesNoQuantity", 18, R"(worked = '0{,}5 = \frac{1}{\given{N}}')", 10,
            "levá strana vzorce kroku „0{,}5“ není veličina (např. 'R_0 = \\sqrt[N]{R_S}')"},
        TBrokenFile{"RangeStepMissesItsEnd", 8, "step = 2", 8,
                    "krokem step se od from nedojde přesně k to"},
        TBrokenFile{"PowerNoWholeNumber", 8, "powers = [1, \"2\"]\nstep = 1", 14,
                    "„powers“ obsahuje něco, co není celé číslo"},
        TBrokenFile{
            "ShortInverseMisspeltKey", 17,
            R"(short_inverse = { of = "N", decimals = 2, workd = 'R_0 = 1' })"
            "\ngoal = \"x\"",
            51, "neznámý klíč „workd“ – zde se píše: of, decimals, worked, from_given_is_worked"},
        TBrokenFile{"ShortInverseOfNoGivenNumber", 17,
                    R"(short_inverse = { of = "M", decimals = 2, worked = 'R_0 = 1' })"
                    "\ngoal = \"x\"",
                    24, "neznámé zadané číslo „M“ – zadaná čísla jsou: N"},
        TBrokenFile{"InverseOfAnotherNumber", 17,
                    R"(short_inverse = { of = "N", decimals = 2, worked = 'R_0 = \inverse{M}' })"
                    "\ngoal = \"x\"",
                    52, "\\inverse{M} nelze: short_inverse je jen k číslu „N“"},
        TBrokenFile{"FormulaNumberWithValues", 8, "step = 1\nformula = 'N'\nsignificant_digits = 2",
                    8, "číslo se vzorcem (formula) nemá vlastní hodnoty (values, from, powers)", 6},
        TBrokenFile{"FormulaNumberNotRounded", 26,
                    kSmallTask[25] + "\n[[given]]\nname = \"M\"" + "\nformula = '2 N'", 11,
                    "číslo se vzorcem se zaokrouhluje buď na significant_digits, nebo na decimals; "
                    "uveďte právě jedno z nich",
                    29},
        TBrokenFile{"FormulaWithoutValueOverThePool", 26,
                    kSmallTask[25] +
                        "\n[[given]]\nname = \"M\"\nformula = '\\frac{1}{N - 5}'\ndecimals = 2",
                    11, "vzorec nemá hodnotu pro zadaná čísla 5: dělení nulou", 29},
        TBrokenFile{"CourseGivesNoNumber", 2,
                    "text = \"Počet {M}.\"\n[[given]]\nname = \"M\"\nvalues = [1, 2]", 8,
                    "kurz číslo „M“ nezadává (nemá course), text úlohy ho nemůže uvést"},
        TBrokenFile{
            "ConditionNoChain", 1, "condition = 'N'\nnumber = 1", 13,
            "condition má být řetězec nerovností \\le, např. '0{,}01 \\le \\lambda t \\le 2'"},
        TBrokenFile{"ConditionUnknownSymbol", 1, "condition = '1 \\le M'\nnumber = 1", 13,
                    "vzorec nemá hodnotu pro zadaná čísla 5: neznámý symbol „M“ – zadaná čísla a "
                    "výsledky dřívějších kroků jsou: N"},
        TBrokenFile{"ConditionLeavesNoVariant", 1, "condition = '100 \\le N'\nnumber = 1", 8,
                    "úloha nemá žádnou variantu: žádná kombinace zadaných čísel kromě čísel kurzu "
                    "nesplňuje condition a different",
                    3},
        TBrokenFile{"UnknownWayOfWriting", 2, R"(text = "Podíl {N:procento}.")", 8,
                    "neznámý zápis čísla „:procento“ – známé jsou :slovy, :procenta, :cislice a "
                    "tvary podstatného jména, např. :hodina/hodiny/hodin"},
        TBrokenFile{"TwoFormsOfANoun", 2, R"(text = "Má {N:prvek/prvků}.")", 8,
                    "tvary podstatného jména „prvek/prvků“: pište tři (1/2–4/5 a víc), nebo čtyři "
                    "s tvarem po desetinném čísle, např. :prvek/prvky/prvků/prvku"},
        TBrokenFile{"FromGivenIsWorkedNoFlag", 17,
                    R"(short_inverse = { of = "N", decimals = 2, worked = 'R_0 = 1', )"
                    R"(from_given_is_worked = 1 })"
                    "\ngoal = \"x\"",
                    86, "„from_given_is_worked“ má být true, nebo false"},
        TBrokenFile{"OtherFormulaNoFormula", 17, "other_formulas = ['\\foo']\ngoal = \"x\"", 20,
                    "symbol „\\foo“: vzorec nelze přečíst, očekává se známý příkaz (např. \\frac, "
                    "\\sqrt, \\lambda), ne \\foo"},
        TBrokenFile{"PowerOfTenNoFlag", 8, "step = 1\npower_of_ten = 1", 16,
                    "„power_of_ten“ má být true, nebo false", 9},
        TBrokenFile{"PowerOfTenOfZero", 5, "course = 0\npower_of_ten = true", 8,
                    "číslo 0 nelze zapsat mocninou deseti (power_of_ten chce kladné číslo)", 2},
        TBrokenFile{"DigitsOfNoPowerOfTen", 2, R"(text = "Počet {N:cislice}.")", 8,
                    "zápis „:cislice“ patří jen číslu s power_of_ten = true, ne číslu „N“"},
        TBrokenFile{"DifferentNoList", 1, "different = 'N'\nnumber = 1", 13,
                    "„different“ má být seznam jmen zadaných čísel"},
        TBrokenFile{"DifferentHoldsNoName", 1, "different = [1]\nnumber = 1", 14,
                    "„different“ obsahuje něco, co není jméno zadaného čísla"},
        TBrokenFile{"DifferentOfNoGivenNumber", 1, "different = ['N', 'M']\nnumber = 1", 19,
                    "neznámé zadané číslo „M“ – zadaná čísla jsou: N"},
        TBrokenFile{"DifferentLeavesNoVariant", 1, "different = ['N', 'N']\nnumber = 1", 8,
                    "úloha nemá žádnou variantu: žádná kombinace zadaných čísel kromě čísel kurzu "
                    "nesplňuje condition a different",
                    3},
        TBrokenFile{"NumberOfTooManyDecimals", 8, R"(step = "0,0000000000000000001")", 8,
                    "číslo „0,0000000000000000001“ má víc než 18 desetinných míst"},
        TBrokenFile{"RangeBeyondALongLong", 8, R"(step = "0,000000000000000001")", 6,
                    "číslo je příliš velké, aby zůstalo přesné", 7},
        TBrokenFile{"RangeOfOverAMillionValues", 7, "to = 2000000", 8,
                    "rozsah má víc než 1000000 hodnot", 8},
        TBrokenFile{"PowerBeyondALongLong", 8, "step = 1\npowers = [40]", 10,
                    "číslo je příliš velké, aby zůstalo přesné", 9},
        TBrokenFile{"PowerOfTooManyDecimals", 8, "step = 1\npowers = [-30]", 10,
                    "po vynásobení touto mocninou deseti by číslo mělo víc než 18 desetinných míst",
                    9},
        TBrokenFile{"PoolOfOverAMillion", 8,
                    "step = 1\n[[given]]\nname = \"M\"\ncourse = 1\nfrom = 1\nto = 1000\nstep = 1\n"
                    "[[given]]\nname = \"K\"\ncourse = 1\nfrom = 1\nto = 1000\nstep = 1",
                    8, "zadaná čísla mají víc než 1000000 kombinací hodnot", 16},
        // What toml++ would read into undefined behaviour, or should never be given.
        TBrokenFile{"LetterAfterLineEndingBackslash", 2, "text = \"\"\"Počet \\\nčas {N}.\"\"\"", 1,
                    "za zpětným lomítkem smí v textu ve trojitých uvozovkách stát jen znak ASCII; "
                    "přesuňte zalomení řádku jinam",
                    3},
        TBrokenFile{"LetterAfterSpacesAndLineEnds", 2,
                    "text = \"\"\"Počet \\  \n\n   čas {N}.\"\"\"", 4,
                    "za zpětným lomítkem smí v textu ve trojitých uvozovkách stát jen znak ASCII; "
                    "přesuňte zalomení řádku jinam",
                    4},
        TBrokenFile{"LetterEscapedInLongText", 2, R"(text = """Počet \č {N}.""")", 18,
                    "za zpětným lomítkem smí v textu ve trojitých uvozovkách stát jen znak ASCII; "
                    "přesuňte zalomení řádku jinam"},
        TBrokenFile{"LetterOutsideQuotes", 12, "right = 3č", 10,
                    "znak mimo ASCII mimo uvozovky a komentář"},
        TBrokenFile{"LetterAfterQuoteInABareWord", 13, R"(goal = 1"čas")", 10,
                    "znak mimo ASCII mimo uvozovky a komentář"},
        TBrokenFile{"LetterAfterLongText", 13, R"(goal = """a""""č)", 16,
                    "znak mimo ASCII mimo uvozovky a komentář"},
        TBrokenFile{"HeaderWithoutName", 14, "[[ =step]]", 4,
                    "název tabulky v hranatých závorkách má začínat písmenem, číslicí, "
                    "podtržítkem, pomlčkou nebo uvozovkami"},
        TBrokenFile{"HeaderOfNothing", 14, "[\n", 2,
                    "název tabulky v hranatých závorkách má začínat písmenem, číslicí, "
                    "podtržítkem, pomlčkou nebo uvozovkami"},
        TBrokenFile{"BraceForAListsValue", 11, "symbols = [\"P05\", # P03\n }", 2,
                    "v seznamu v hranatých závorkách chybí před „}“ hodnota", 12},
        TBrokenFile{"NulByte", 13, std::string("goal = \"a\0b\"", 12), 10, "nulový bajt"},
        TBrokenFile{"CutCharacter", 13, "goal = \"a\xC4\"", 10, "bajty, které nejsou UTF-8"},
        TBrokenFile{"OverlongCharacter", 13, "goal = \"a\xC0\xAF\"", 10,
                    "bajty, které nejsou UTF-8"},
        TBrokenFile{"Surrogate", 13, "goal = \"a\xED\xA0\x80\"", 10, "bajty, které nejsou UTF-8"},
        TBrokenFile{"OverAMebibyte", 1, kOverAMebibyte, 1,
                    "soubor je delší než 1 MiB (" +
                        std::to_string(SmallTaskWith(1, kOverAMebibyte).size()) + " bajtů)"}),
    [](const auto& test) { return test.param.Name; });

class BrokenFigure : public testing::TestWithParam<TBrokenFile> {};

TEST_P(BrokenFigure, IsRefusedWithThePlaceOfItsFault) {
    const TBrokenFile& broken = GetParam();
    const auto loaded =
        TTaskFromFile::Load(SmallGraphWith(broken.Line, broken.Text), "small.toml");
    ASSERT_TRUE(std::holds_alternative<TTaskFileError>(loaded));
    const TTaskFileError& error = std::get<TTaskFileError>(loaded);
    // FaultLine is not read here: each row puts one line in place of one line, so the fault stays
    // on the line that was replaced.
    EXPECT_EQ(error.Place, (TSourcePlace{broken.Line, broken.Column})) << error.Describe();
    // A part is enough. The message for an unknown key, for one, goes on with the keys that are
    // known, and that list can grow without a change to these rows.
    EXPECT_NE(error.What.find(broken.What), std::string::npos) << error.Describe();
}

// A number in a graph has one source. A value with both result and given is refused at its opening
// brace, column 9, and result = 2 at the 2, because the small task has one result. decimals is
// required with a formula, and refused with a given number, which brings its own.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenFigure,
    testing::Values(
        TBrokenFile{"UnknownGraphKind", 28, R"(kind = "spolehlivot")", 8,
                    "neznámý druh grafu „spolehlivot“"},
        TBrokenFile{"MisspeltKey", 30, R"(time = { given = "N", unt = "h" })", 29,
                    "neznámý klíč „unt“"},
        TBrokenFile{"NumberFromTwoPlaces", 31, R"(value = { result = 1, given = "N" })", 9,
                    "z právě jednoho z given, result, formula"},
        TBrokenFile{"NoGivenNumber", 30, R"(time = { given = "M", unit = "h" })", 18,
                    "neznámé zadané číslo „M“"},
        TBrokenFile{"NoResult", 31, R"(value = { result = 2 })", 20, "výsledek 2 úloha nemá"},
        TBrokenFile{"UnknownUnit", 30, R"(time = { given = "N", unit = "s" })", 30,
                    "neznámá jednotka „s“"},
        TBrokenFile{"FormulaWithoutDecimals", 30, R"(time = { formula = '2 N', unit = "h" })", 8,
                    "chybí klíč „decimals“"},
        TBrokenFile{"DecimalsOfAGivenNumber", 30, R"(time = { given = "N", decimals = 0 })", 34,
                    "decimals patří jen číslu s formula"}),
    [](const auto& test) { return test.param.Name; });

}  // namespace
}  // namespace drill
