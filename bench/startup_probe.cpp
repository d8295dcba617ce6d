// One start-up of the program, or of a bare Qt window to compare it with, ended as soon as the
// wanted windows have been drawn. bench/startup.sh runs it as whole processes and compares.
//
//   startup_probe bare         a bare window of the main window's size
//   startup_probe label        the same with one label in the program's font
//   startup_probe first-paint  the program's own start-up, up to the main window's first paint
//   startup_probe all-drawn    the same, then every window opened through the program's own
//                              ways between them and drawn once
#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QSet>
#include <QTextStream>
#include <QWidget>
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
    for (int task = 1; task <= kExerciseCount; ++task) {
        if (task > 1) Press(program->exerciseWindow(task - 1), "backToSelectionButton");
        Press(program->selectionWindow(), qPrintable(IndexedName("taskChoice", task)));
        Press(program->selectionWindow(), "openTaskButton");
        watcher.waitForPaint(program->exerciseWindow(task));
    }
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
    QTextStream(stderr) << "usage: startup_probe bare|label|first-paint|all-drawn\n";
    return 2;
}
