// What the learner waits for on task 2's window, the largest: a click on a box, a check, and
// the window showing its exercise again; and on a variant of task 6, the one with three
// results, the check of typed results. Offscreen. A press of a button draws at once whatever
// waits to be drawn, so a click or check includes drawing what the one before it changed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <cstdio>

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

// A variant of task 6 with every row right and its three result fields shown, and two ways
// of filling them that differ in every field and both leave one result wrong: each check
// judges what it has not judged yet, and the task is never solved, so the check stays offered.
constexpr int kTypedTask = 6;
constexpr int kTypedVariant = 4711;
using TTypedSet = std::array<QString, 3>;

QString Written(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return QString::fromLatin1(text).replace(QLatin1Char('.'), QLatin1Char(','));
}

struct TTypedWindow {
    TExerciseWindow Window{MakeVariant(kTypedTask, kTypedVariant), ExerciseLayout(kTypedTask),
                           [] { return TNumberFormat{","}; }};
    std::array<QLineEdit*, 3> Fields{};
    QPushButton* Check = nullptr;
    std::array<TTypedSet, 2> Sets;

    TTypedWindow() {
        Window.show();
        QCoreApplication::processEvents();
        const TExercise& exercise = Window.exercise();
        for (std::size_t r = 0; r < exercise.RowCount(); ++r) {
            const TChoiceRow& row = exercise.Row(r);
            QTest::mouseClick(
                Window.findChild<QCheckBox*>(RowPartName(exercise, r, "box", row.Correct)),
                Qt::LeftButton);
        }
        Check = Window.findChild<QPushButton*>(QStringLiteral("checkButton"));
        QTest::mouseClick(Check, Qt::LeftButton);
        for (std::size_t i = 0; i < Fields.size(); ++i)
            Fields[i] = Window.findChild<QLineEdit*>(QStringLiteral("resultField[%1]").arg(i + 1));
        const double r = exercise.Results[0].Compute();
        const double f = exercise.Results[1].Compute();
        const double mean = exercise.Results[2].Compute();
        // R and f right, T_S a power of ten off; then R's complement, f as a power of ten and
        // T_S right with its unit.
        Sets = {TTypedSet{Written("%.4f", r), Written("%.4g", f), Written("%.1f", mean * 10)},
                TTypedSet{Written("%.4f", 1 - r),
                          Written("%.4e", f).replace(QStringLiteral("e"), QStringLiteral("·10^")),
                          Written("%.1f", mean) + QStringLiteral(" h")}};
    }

    // As a learner types: the field's text selected, deleted, and the new one typed.
    void Type(const TTypedSet& set) {
        for (std::size_t i = 0; i < Fields.size(); ++i) {
            Fields[i]->setFocus();
            Fields[i]->selectAll();
            QTest::keyClick(Fields[i], Qt::Key_Delete);
            QTest::keyClicks(Fields[i], set[i]);
        }
    }

    // One result judged wrong and the others accepted, as the set was meant, and the check
    // still offered.
    bool JudgedAsMeant() const {
        int wrong = 0;
        for (const TTypedResult& typed : Window.exercise().Typed)
            wrong += typed.Verdict == TResultVerdict::Wrong      ? 1
                     : typed.Verdict == TResultVerdict::Accepted ? 0
                                                                 : 2;
        return wrong == 1 && Check->isVisible();
    }

    // The fields are offered, and each set is read and judged as meant.
    bool Ready() {
        if (Window.exercise().Typed.size() != Fields.size()) return false;
        for (const TTypedSet& set : Sets) {
            Type(set);
            QTest::mouseClick(Check, Qt::LeftButton);
            if (!JudgedAsMeant()) return false;
        }
        return true;
    }

    int Checks() const { return Window.exercise().Checks; }
};

// The check with every field filled and drawn before, outside the timing. A press of a button
// draws at once whatever is waiting to be drawn, so the fields are drawn first, and the check
// counts only its own drawing: with argument 0 the button's, as it goes down and up; with 1
// also all that the check changed, as the window shows it next. Every check counts: a wrong
// result is a try.
void BM_CheckTypedResults(benchmark::State& state) {
    const bool drawn = state.range(0) != 0;
    state.SetLabel(drawn ? "and what it changed drawn" : "the button drawn");
    TTypedWindow typed;
    if (!typed.Ready()) return state.SkipWithError("the typed results were not judged as meant");
    const int checksBefore = typed.Checks();
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        typed.Type(typed.Sets[next]);
        next = 1 - next;
        QCoreApplication::processEvents();
        state.ResumeTiming();
        QTest::mouseClick(typed.Check, Qt::LeftButton);
        if (drawn) QCoreApplication::processEvents();
    }
    if (typed.Checks() - checksBefore != state.iterations() || !typed.JudgedAsMeant())
        state.SkipWithError("a check was skipped or judged otherwise");
}
BENCHMARK(BM_CheckTypedResults)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What a learner does: every field typed anew, key by key, the check, and the window drawn.
void BM_TypeAndCheckResults(benchmark::State& state) {
    TTypedWindow typed;
    if (!typed.Ready()) return state.SkipWithError("the typed results were not judged as meant");
    const int checksBefore = typed.Checks();
    std::size_t next = 0;
    for (auto _ : state) {
        typed.Type(typed.Sets[next]);
        next = 1 - next;
        QTest::mouseClick(typed.Check, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    if (typed.Checks() - checksBefore != state.iterations() || !typed.JudgedAsMeant())
        state.SkipWithError("a check was skipped or judged otherwise");
}
BENCHMARK(BM_TypeAndCheckResults)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char* argv[]) {
    // Offscreen on a screen of the size the windows were laid out for: Qt's default offscreen
    // screen (800 × 600) is smaller than a variant's window, which would then draw scroll bars.
    QTemporaryDir screenDir;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && screenDir.isValid()) {
        QFile screen(screenDir.filePath(QStringLiteral("screen.json")));
        if (screen.open(QIODevice::WriteOnly)) {
            screen.write(R"({ "screens": [ { "name": "Screen", "x": 0, "y": 0, "width": 1280, )"
                         R"("height": 1024 } ] })");
            screen.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toLocal8Bit());
        }
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
