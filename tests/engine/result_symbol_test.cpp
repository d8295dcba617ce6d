#include <gtest/gtest.h>

#include "engine/result_symbol.h"
#include "exercises/exercises.h"

namespace drill {
namespace {

struct TResultSymbolCase {
    const char* Name;
    int Task;
    std::size_t Line;
    const char* Tex;  // as the course's worked steps name the quantity
};

class ResultSymbol : public testing::TestWithParam<TResultSymbolCase> {};

TEST_P(ResultSymbol, IsTheLeftSideOfItsStep) {
    const TResultSymbolCase& c = GetParam();
    EXPECT_EQ(ResultSymbolTex(MakeExercise(c.Task), c.Line), std::optional<std::string>(c.Tex));
}

INSTANTIATE_TEST_SUITE_P(
    CourseTasks, ResultSymbol,
    testing::Values(TResultSymbolCase{"Task1", 1, 0, "R_0"},
                    TResultSymbolCase{"Task2", 2, 0, R"(R_\mathrm{S}(1000\,\mathrm{h}))"},
                    TResultSymbolCase{"Task3", 3, 0, R"(\lambda)"},
                    TResultSymbolCase{"Task4Rate", 4, 0, R"(\lambda)"},
                    TResultSymbolCase{"Task4Time", 4, 1, "t"},
                    TResultSymbolCase{"Task5Mean", 5, 1, R"(T_\mathrm{S})"},
                    TResultSymbolCase{"Task6Density", 6, 1, R"(f(500\,\mathrm{h}))"},
                    TResultSymbolCase{"Task6Mean", 6, 2, R"(T_\mathrm{S})"}),
    [](const testing::TestParamInfo<TResultSymbolCase>& row) { return std::string(row.param.Name); });

// Every result of every task has a step that names it, in its variants too.
TEST(ResultSymbol, EveryResultHasOne) {
    for (int task = 1; task <= kExerciseCount; ++task)
        for (const int variant : {kFirstVariant, 17, kLastVariant}) {
            const TExercise exercise = MakeVariant(task, variant);
            for (std::size_t line = 0; line < exercise.Results.size(); ++line)
                EXPECT_TRUE(ResultSymbolTex(exercise, line)) << task << " " << variant << " " << line;
        }
}

// The caption without its "=" and blanks; the six tasks' captions all end so.
TEST(ResultName, IsTheCaptionWithoutItsEquals) {
    EXPECT_EQ(ResultName(MakeExercise(4).Results[1]), "Doba bezporuchového provozu");
    EXPECT_EQ(ResultName(MakeExercise(6).Results[1]), "Hustota pravděpodobnosti poruch");
}

}  // namespace
}  // namespace drill
