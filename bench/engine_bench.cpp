// What a check costs: judging the rows and writing every result line; what drawing a task with
// new numbers costs, and reading and judging one typed result.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "engine/exercise.h"
#include "engine/numbers/format_result.h"
#include "engine/answers/result_feedback.h"
#include "exercises/exercises.h"

namespace drill {
namespace {

void BM_FormatResult(benchmark::State& state) {
    const TNumberFormat comma{","};
    for (auto _ : state)
        benchmark::DoNotOptimize(FormatResult(10205.4986, "%4.2f", " [hodin]", comma));
}
BENCHMARK(BM_FormatResult);

// Task 6 has the most rows and result lines.
void BM_SolveTask6(benchmark::State& state) {
    TExercise ex = MakeExercise(6);
    for (auto _ : state) {
        ex.ResetExercise();
        for (std::size_t r = 0; r < ex.RowCount(); ++r) ex.ClickCell(r, ex.Row(r).Correct);
        ex.CheckSolution(TNumberFormat{});
        benchmark::DoNotOptimize(ex.Results.back().Text);
    }
}
BENCHMARK(BM_SolveTask6);

// The task with the course's numbers, as the window of the fixed task is given it: what a
// variant's drawing is compared with.
void BM_MakeExercise(benchmark::State& state) {
    const int task = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(MakeExercise(task));
}
BENCHMARK(BM_MakeExercise)->DenseRange(1, kExerciseCount)->Unit(benchmark::kMicrosecond);

// A variant drawn and built, as every opening with "Nová čísla" does: its numbers, texts,
// rows, worked steps and figures. Each iteration draws another variant, a long stride apart,
// so that no branch or text of the last one serves the next; the stride is prime to the count
// of variants, so a long run goes through all of them.
void BM_MakeVariant(benchmark::State& state) {
    const int task = static_cast<int>(state.range(0));
    constexpr int kStride = 7919;
    constexpr int kVariants = kLastVariant - kFirstVariant + 1;
    int variant = kFirstVariant;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MakeVariant(task, variant));
        variant = kFirstVariant + (variant - kFirstVariant + kStride) % kVariants;
    }
}
BENCHMARK(BM_MakeVariant)->DenseRange(1, kExerciseCount)->Unit(benchmark::kMicrosecond);

// What a learner types into a result field, as the check reads and judges it: accepted in the
// forms the reader takes, the typical mistakes found, and what is no number.
struct TTypedCase {
    const char* Name;
    int Task;
    std::size_t Line;
    const char* Typed;
};

const TTypedCase kTypedCases[] = {
    {"probability accepted", 1, 0, "0,9895"},
    {"hours with groups and unit accepted", 4, 1, "10 205,5 h"},
    {"rate as a power of ten accepted", 4, 0, "4·10^-6"},
    {"complement of a probability", 1, 0, "0,0105"},
    {"rate a power of ten off", 4, 0, "4e-5"},
    {"hours matching no mistake", 4, 1, "12 000"},
    {"an expression, not a number", 1, 0, "1/2"},
};

void BM_CheckTypedResult(benchmark::State& state) {
    const TTypedCase& c = kTypedCases[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(c.Name);
    const TNumberFormat comma{","};
    const TExercise exercise = MakeExercise(c.Task);
    TExampleTexts example;
    const TExpectedResult expected = ExpectedResult(exercise.Results.at(c.Line), comma, example);
    for (auto _ : state) benchmark::DoNotOptimize(CheckTypedResult(c.Typed, expected, comma));
}
BENCHMARK(BM_CheckTypedResult)->DenseRange(0, std::size(kTypedCases) - 1);

}  // namespace
}  // namespace drill
