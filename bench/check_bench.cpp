// What the learner waits for on task 2's window, the largest: a click on a box, a check, and
// the window showing its exercise again. Offscreen; painting is not included.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "exercises/exercises.h"
#include "ui/windows/exercise_layout.h"
#include "ui/windows/exercise_window.h"

namespace {

using namespace drill;

constexpr int kTask = 2;

struct TShownWindow {
    TExerciseWindow Window{MakeExercise(kTask), ExerciseLayout(kTask),
                           [] { return TNumberFormat{}; }};
    TShownWindow() {
        Window.show();
        QCoreApplication::processEvents();
    }
    template <class T>
    T* Child(const char* name) {
        return Window.findChild<T*>(QString::fromLatin1(name));
    }
};

// Two boxes of one row in turn, so every click changes the row.
void BM_ClickBox(benchmark::State& state) {
    TShownWindow shown;
    QCheckBox* boxes[] = {shown.Child<QCheckBox>("valueRow[1].box[1]"),
                          shown.Child<QCheckBox>("valueRow[1].box[2]")};
    std::size_t next = 0;
    for (auto _ : state) {
        QTest::mouseClick(boxes[next], Qt::LeftButton);
        next = 1 - next;
    }
}
BENCHMARK(BM_ClickBox);

// With at most one box ticked every row is wrong, so the check stays offered. A check counts
// only a changed answer, so between checks (outside the timing) a box of the first row comes
// and goes.
void BM_Check(benchmark::State& state) {
    TShownWindow shown;
    auto* check = shown.Child<QPushButton>("checkButton");
    auto* box = shown.Child<QCheckBox>("valueRow[1].box[1]");
    for (auto _ : state) {
        state.PauseTiming();
        box->click();
        state.ResumeTiming();
        QTest::mouseClick(check, Qt::LeftButton);
    }
}
BENCHMARK(BM_Check);

// Reset brings every box, mark and result line back to the model's fresh state.
void BM_ResetAndMirror(benchmark::State& state) {
    TShownWindow shown;
    for (auto _ : state) shown.Window.reset();
}
BENCHMARK(BM_ResetAndMirror);

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
