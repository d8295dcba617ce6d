// What a check costs: judging the rows and writing every result line.
#include <benchmark/benchmark.h>

#include "engine/exercise.h"
#include "engine/format_result.h"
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

}  // namespace
}  // namespace drill
