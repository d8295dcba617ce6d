// One start-up of the program, or of a bare Qt window to compare it with, ended as soon as the
// wanted windows have been drawn. bench/startup.sh runs it as whole processes and compares.
//
//   startup_probe bare         a bare window of the main window's size
//   startup_probe label        the same with one label in the program's font
//   startup_probe first-paint  the program's own start-up, up to the main window's first paint
//   startup_probe all-drawn    the same, then every window opened through the program's own
//                              ways between them and drawn once
//   startup_probe open-fixed N       the program up to the selection, then task N opened with
//   startup_probe open-variant N     the course's numbers, or with "Nová čísla" and variant 4711
//   startup_probe reopen-fixed N     the same, then back to the selection and task N opened
//   startup_probe reopen-variant N   again (the variant as 4712)
// The open and reopen modes print the last opening's wall time in microseconds, from the press
// of "Řešení příkladu" to the task's window drawn; bench/variant_open.sh counts its instructions
// alone with callgrind --toggle-collect='*OpenFirstTimeAndDraw*' or '*OpenAgainAndDraw*'.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTextStream>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "exercises/exercises.h"
#include "ui/look/look.h"
#include "ui/look/screen_fit.h"
#include "ui/windows/application.h"
#include "ui/windows/exercise_window.h"
#include "ui/windows/main_window.h"
#include "ui/windows/selection_window.h"
#include "ui/windows/window_names.h"

namespace {

using namespace drill;

// The main window's client area and its place on screen.
constexpr QSize kMainClientSize = QSize(696, 480) - kWindowFrame;
constexpr QPoint kMainPosition{175, 144};

// Notes which windows have painted since it was last asked.
class TPaintWatcher : public QObject {
public:
    TPaintWatcher() { qApp->installEventFilter(this); }

    // Runs the event loop until `window` has been drawn and its drawing handed to the screen.
    void waitForPaint(QWidget& window) {
        Painted.remove(&window);
        // The paint event comes from within the handling of one update request, which also
        // flushes; processEvents returns once that handling is complete.
        while (!Painted.contains(&window))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            Painted.insert(watched);
        return false;
    }

private:
    QSet<QObject*> Painted;
};

void Press(QWidget& window, const char* name) {
    window.findChild<QAbstractButton*>(QString::fromLatin1(name))->click();
}

int Baseline(bool withLabel) {
    TPaintWatcher watcher;
    QWidget window;
    window.resize(kMainClientSize);
    window.move(kMainPosition);
    if (withLabel) {
        auto* label = new QLabel(QStringLiteral("Spolehlivost a diagnostika -  příklady"), &window);
        label->setFont(InterfaceFont(kWindowFontPixels));
        label->move(120, 40);
    }
    window.show();
    watcher.waitForPaint(window);
    return 0;
}

int Program(bool allWindows) {
    TPaintWatcher watcher;
    const auto program = StartDrill(*qApp);
    watcher.waitForPaint(program->mainWindow());
    if (!allWindows) return 0;

    // Each window is drawn once: from a task's window back to the selection and straight on
    // to the next task, before the selection is drawn again.
    Press(program->mainWindow(), "practiceButton");
    watcher.waitForPaint(program->selectionWindow());
    int previous = 0;
    for (const int task : program->tasks().Numbers()) {
        if (previous) Press(program->exerciseWindow(previous), "backToSelectionButton");
        previous = task;
        Press(program->selectionWindow(), qPrintable(IndexedName("taskChoice", task)));
        Press(program->selectionWindow(), "openTaskButton");
        watcher.waitForPaint(program->exerciseWindow(task));
    }
    return 0;
}

// The opening measured: the press of "Řešení příkladu" up to the task's window drawn.
qint64 OpenChosenTaskAndDraw(TPaintWatcher& watcher, TDrillProgram& program, int task) {
    QElapsedTimer timer;
    timer.start();
    Press(program.selectionWindow(), "openTaskButton");
    watcher.waitForPaint(program.exerciseWindow(task));
    return timer.nsecsElapsed();
}

// The first opening and the second, so that callgrind can count either alone by its name:
// neither inlined nor folded into the other, though their code is the same.
[[gnu::noipa]] qint64 OpenFirstTimeAndDraw(TPaintWatcher& watcher, TDrillProgram& program,
                                           int task) {
    return OpenChosenTaskAndDraw(watcher, program, task);
}
[[gnu::noipa]] qint64 OpenAgainAndDraw(TPaintWatcher& watcher, TDrillProgram& program, int task) {
    return OpenChosenTaskAndDraw(watcher, program, task);
}

// Chooses task `task` on the shown selection, with "Nová čísla" and variant `variant`, or with
// the course's numbers for variant 0, and lets the selection draw that before the opening.
void ChooseTask(TPaintWatcher& watcher, TSelectionWindow& selection, int task, int variant) {
    auto* newNumbers = selection.findChild<QCheckBox*>(QStringLiteral("newNumbersBox"));
    if (newNumbers->isChecked() != (variant != 0)) newNumbers->click();
    if (variant != 0)
        selection.findChild<QLineEdit*>(QStringLiteral("variantField"))
            ->setText(QString::number(variant));
    Press(selection, qPrintable(IndexedName("taskChoice", task)));
    // A choice already made draws nothing new of itself.
    selection.update();
    watcher.waitForPaint(selection);
}

// Task `task`'s window opened once, or twice with the selection between; the variants are
// fixed, so that every run counts the same work.
int OpenTask(int task, bool variant, bool again) {
    TPaintWatcher watcher;
    const auto program = StartDrill(*qApp);
    if (!program->tasks().Find(task)) return 2;
    watcher.waitForPaint(program->mainWindow());
    Press(program->mainWindow(), "practiceButton");
    TSelectionWindow& selection = program->selectionWindow();
    watcher.waitForPaint(selection);
    ChooseTask(watcher, selection, task, variant ? 4711 : 0);
    qint64 nanoseconds = OpenFirstTimeAndDraw(watcher, *program, task);
    if (again) {
        Press(program->exerciseWindow(task), "backToSelectionButton");
        watcher.waitForPaint(selection);
        ChooseTask(watcher, selection, task, variant ? 4712 : 0);
        nanoseconds = OpenAgainAndDraw(watcher, *program, task);
    }
    // A practice record kept from before could have opened the other kind of task.
    const int opened = program->exerciseWindow(task).exercise().Variant;
    if (opened != (variant ? (again ? 4712 : 4711) : 0)) {
        QTextStream(stderr) << "task " << task << " opened as variant " << opened << "\n";
        return 1;
    }
    QTextStream(stdout) << nanoseconds / 1000 << "\n";
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "bare") == 0) return Baseline(false);
    if (std::strcmp(mode, "label") == 0) return Baseline(true);
    if (std::strcmp(mode, "first-paint") == 0) return Program(false);
    if (std::strcmp(mode, "all-drawn") == 0) return Program(true);
    const int task = argc > 2 ? std::atoi(argv[2]) : 0;
    if (std::strcmp(mode, "open-fixed") == 0) return OpenTask(task, false, false);
    if (std::strcmp(mode, "open-variant") == 0) return OpenTask(task, true, false);
    if (std::strcmp(mode, "reopen-fixed") == 0) return OpenTask(task, false, true);
    if (std::strcmp(mode, "reopen-variant") == 0) return OpenTask(task, true, true);
    QTextStream(stderr) << "usage: startup_probe bare|label|first-paint|all-drawn\n"
                           "       startup_probe open-fixed|open-variant|reopen-fixed|"
                           "reopen-variant TASK\n";
    return 2;
}
