#include "ui/application.h"

#include <QApplication>
#include <QBackingStore>
#include <QLibraryInfo>
#include <QTranslator>

#include "ui/desktop_identity.h"
#include "ui/exercise_window.h"
#include "ui/main_window.h"
#include "ui/selection_window.h"

namespace drill {

void LoadCzechQtTexts(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_cs"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

std::unique_ptr<TDrillProgram> StartDrill(QCoreApplication& app) {
    LoadCzechQtTexts(app);
    PresentToDesktop();
    // Windows come and go by hiding; only the main window's end ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    auto program = std::make_unique<TDrillProgram>();
    // exit, not quit: quit would first ask every window to close, and the other windows
    // answer a close by showing the main window again.
    QObject::connect(program.get(), &TDrillProgram::ended, &app, [] { QApplication::exit(0); });
    program->start();
    return program;
}

TDrillProgram::TDrillProgram(TDecimalSeparatorWatcher::TLocaleSource systemLocale,
                             QObject* parent)
    : QObject(parent), Separator(std::move(systemLocale)), Main(std::make_unique<TMainWindow>()) {
    connect(Main.get(), &TMainWindow::selectionRequested, this,
            [this] { go(*Main, selectionWindow()); });
    connect(Main.get(), &TMainWindow::endRequested, this, &TDrillProgram::ended);
}

TDrillProgram::~TDrillProgram() = default;

void TDrillProgram::start() { show(*Main); }

TSelectionWindow& TDrillProgram::selectionWindow() {
    if (!Selection) {
        Selection = std::make_unique<TSelectionWindow>();
        TSelectionWindow* w = Selection.get();
        connect(w, &TSelectionWindow::mainWindowRequested, this, [this, w] { go(*w, *Main); });
        connect(w, &TSelectionWindow::taskRequested, this, &TDrillProgram::openTask);
    }
    return *Selection;
}

TExerciseWindow& TDrillProgram::exerciseWindow(int task) {
    auto& window = Exercises.at(static_cast<std::size_t>(task - 1));
    if (!window) {
        window = std::make_unique<TExerciseWindow>(MakeExercise(task), ExerciseLayout(task));
        TExerciseWindow* w = window.get();
        connect(w, &TExerciseWindow::mainWindowRequested, this, [this, w] { go(*w, *Main); });
        connect(w, &TExerciseWindow::selectionRequested, this,
                [this, w] { go(*w, selectionWindow()); });
    }
    return *window;
}

void TDrillProgram::go(QWidget& from, QWidget& to) {
    hide(from);
    show(to);
}

void TDrillProgram::hide(QWidget& window) {
    window.hide();
    // A hidden window's drawing would keep megabytes for nothing: shrink it to one pixel (an
    // empty store upsets the X11 backend). Showing the window again draws all of it anyway,
    // into a store sized to it again.
    if (QBackingStore* store = window.backingStore()) store->resize({1, 1});
}

void TDrillProgram::show(QWidget& window) {
    window.show();
    window.activateWindow();
}

void TDrillProgram::openTask(int task) {
    TExerciseWindow& window = exerciseWindow(task);
    hide(selectionWindow());
    // Every opening starts the task afresh.
    window.reset();
    show(window);
}

}  // namespace drill
