// What a class set costs: 30 variants of all six tasks, the sheets and the answer key, laid out,
// counted and written as two PDF files, as a teacher writes a class's set.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "ui/sheets/class_set_writer.h"
#include "ui/store/program_tasks.h"

namespace drill {
namespace {

void BM_ClassSet(benchmark::State& state) {
    QTemporaryDir dir;
    TClassSetRequest request;  // all six tasks of variants 1…30
    request.SheetsPath = dir.filePath(QStringLiteral("zadani.pdf")).toStdString();
    request.KeyPath = dir.filePath(QStringLiteral("reseni.pdf")).toStdString();
    int pages = 0;
    for (auto _ : state) {
        const TClassSetOutcome outcome = WriteClassSet(ProgramTasks(), request, [&pages](int done, int) {
            pages = done;
            return true;
        });
        if (outcome.Kind != TClassSetOutcome::TKind::Written) state.SkipWithError("not written");
    }
    state.counters["pages"] = pages;
    state.counters["variants"] = request.LastVariant - request.FirstVariant + 1;
}
BENCHMARK(BM_ClassSet)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace drill

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
