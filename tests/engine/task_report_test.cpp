// The summary --check-task writes of a task file. The expected numbers are worked out apart
// from the program (python3): task 1 R_0 = 0,9^(1/10), of variant 1 0,9^(1/17); task 2
// R_S = e^-(30·10⁻⁶ + 100·10⁻⁷)·1000; task 4 t = -ln 0,96 · 250 000; task 6 e^-0,125 and
// 0,00025 · e^-0,125.
#include "engine/tasks/task_report.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "exercises/task_files.h"

namespace drill {
namespace {

// Task selects both the text and the file name given to the loader; Lines is then looked for in
// the report made from them.
struct TReportLines {
    // Becomes the suffix of the test's name, so it has to be unique among the values below and
    // made of letters, digits or underscores.
    std::string Name;
    int Task;
    // Lines left out here may stand between the listed ones: they are skipped, not reported as a
    // difference.
    std::vector<std::string> Lines;  // whole lines of the summary, in this order
};

class TaskReportOfFile : public testing::TestWithParam<TReportLines> {};

TEST_P(TaskReportOfFile, WritesTheTaskItsNumbersStepsAndResults) {
    const TReportLines& expected = GetParam();
    const auto loaded = TTaskFromFile::Load(TaskFileText(expected.Task), TaskFileName(expected.Task));
    // Stops the test here, since std::get on the other alternative would throw.
    ASSERT_TRUE(std::holds_alternative<TTaskFromFile>(loaded));
    const std::string report = TaskReport(std::get<TTaskFromFile>(loaded));
    // Where the next search starts. It only moves forward, which is what checks the order: task
    // 1's "N = 17" line has to come after "Varianta 1".
    std::size_t at = 0;
    for (const std::string& line : expected.Lines) {
        // The line breaks on both sides force a match of a whole line, so "Varianta 1" is not
        // found in "Varianta 10". The report's very first line has no break before it and cannot
        // be matched this way.
        const std::size_t found = report.find("\n" + line + "\n", at);
        ASSERT_NE(found, std::string::npos) << line << "\nin\n" << report;
        // Steps past the opening line break only. The closing one stays available as the opening
        // break of the next line, without which two adjacent lines would not both be found.
        at = found + 1;
    }
}

// Steps are expected with up to six significant digits and results rounded further: task 1 has
// 0,989519 in its step and 0,9895 in its result.
INSTANTIATE_TEST_SUITE_P(
    CourseFiles, TaskReportOfFile,
    testing::Values(
        TReportLines{"Task1",
                     1,
                     {"Variant k procvičení: 519", "Čísla kurzu", "  Zadáno: R_S = 0,9; N = 10",
                      "  1. krok: R_0 = 0,989519",
                      "  Výsledek: Pravděpodobnost bezporuchového provozu = 0,9895 [1]",
                      "    chyba 0,9: Výsledek je spolehlivost celého systému – spolehlivost "
                      "jednoho prvku musí být vyšší, protože se spolehlivosti prvků v sériovém "
                      "systému násobí.",
                      "    chyba 9: Výsledek je součin spolehlivosti systému a počtu prvků – "
                      "spolehlivost jednoho prvku je N-tá odmocnina ze spolehlivosti systému.",
                      "Varianta 1", "  Zadáno: R_S = 0,9; N = 17", "  1. krok: R_0 = 0,993821",
                      "Varianta 2", "Varianta 3"}},
        TReportLines{"Task2PowersOfTenAndGrouping",
                     2,
                     {"Variant k procvičení: 146 727",
                      "  Zadáno: t = 1000; N_1 = 30; \\lambda_1 = 10⁻⁶; N_2 = 100; \\lambda_2 = "
                      "10⁻⁷; \\lambda_S = 4 · 10⁻⁵; \\lambda_S t = 0,04",
                      "  1. krok: \\lambda_\\mathrm{S} = 0,00004",
                      "  2. krok: R_\\mathrm{S}(1000\\,\\mathrm{h}) = 0,960789",
                      "  Výsledek: Pravděpodobnost bezporuchového provozu = 0,9608 [1]"}},
        TReportLines{"Task4ThousandsAndUnits",
                     4,
                     {"  Zadáno: T_S = 250 000; R = 0,96", "  1. krok: \\lambda = 0,000004",
                      "  2. krok: t = 10205,5"}},
        TReportLines{"Task6ThreeSteps",
                     6,
                     {"  1. krok: R(500\\,\\mathrm{h}) = 0,882497",
                      "  2. krok: f(500\\,\\mathrm{h}) = 0,000220624",
                      "  3. krok: T_\\mathrm{S} = 4000"}}),
    [](const auto& test) { return test.param.Name; });

// A wrong computation that gives the right value is named as such: the learner never hears it.
TEST(TaskReport, SaysOfAMistakeThatTheCheckWouldAcceptIt) {
    // A copy of its own, because the formula in it is replaced below.
    std::string text(TaskFileText(1));
    const std::string first = "formula = 'R_S'\n";
    // The mistake's value turns from R_S = 0,9 into the tenth root of 0,9, the right result, while
    // its sentence stays. Were the formula line not in the file, find would give npos and replace
    // would throw, failing the test.
    text.replace(text.find(first), first.size(), "formula = '\\sqrt[N]{R_S}'\n");
    const auto loaded = TTaskFromFile::Load(text, "zadani.toml");
    ASSERT_TRUE(std::holds_alternative<TTaskFromFile>(loaded))
        << std::get<TTaskFileError>(loaded).Describe();
    const std::string report = TaskReport(std::get<TTaskFromFile>(loaded));
    EXPECT_NE(report.find("    chyba 0,989519: Výsledek je spolehlivost celého systému – "
                          "spolehlivost jednoho prvku musí být vyšší, protože se spolehlivosti "
                          "prvků v sériovém systému násobí. (tuto hodnotu kontrola přijme jako "
                          "správný výsledek, chyba se neozve)\n"),
              std::string::npos)
        << report;
    // The product 9 is still wrong, so its line must not go on to the note; the search text ends
    // with the note's first word.
    EXPECT_EQ(report.find("chyba 9: Výsledek je součin spolehlivosti systému a počtu prvků – "
                          "spolehlivost jednoho prvku je N-tá odmocnina ze spolehlivosti "
                          "systému. (tuto"),
              std::string::npos);
}

TEST(TaskReport, StartsWithTheTasksNumberAndFirstLine) {
    const auto loaded = TTaskFromFile::Load(TaskFileText(6), TaskFileName(6));
    ASSERT_TRUE(std::holds_alternative<TTaskFromFile>(loaded));
    const std::string report = TaskReport(std::get<TTaskFromFile>(loaded));
    EXPECT_TRUE(report.starts_with("Úloha 6: Pro technologický objekt")) << report;
    // The first line break is the one right before the count of variants, so the heading takes
    // exactly one line.
    EXPECT_EQ(report.find('\n'), report.find("\nVariant k procvičení: "));
}

TEST(TaskReport, OfAnErrorIsTheLoadersMessageWithItsPlace) {
    const auto loaded = TTaskFromFile::Load("number = 1\ntext = = 2\n", "zadani.toml");
    ASSERT_TRUE(std::holds_alternative<TTaskFileError>(loaded));
    const std::string report = TaskReport(std::get<TTaskFileError>(loaded));
    EXPECT_TRUE(report.starts_with("zadani.toml:2:8: ")) << report;
    EXPECT_EQ(report, std::get<TTaskFileError>(loaded).Describe() + "\n");
}

}  // namespace
}  // namespace drill
