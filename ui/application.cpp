#include "ui/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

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
    : QObject(parent),
      Separator(std::move(systemLocale)),
      Main(std::make_unique<TMainWindow>()),
      Selection(std::make_unique<TSelectionWindow>()) {
    for (int task = 1; task <= kExerciseCount; ++task)
        Exercises.at(static_cast<std::size_t>(task - 1)) =
            std::make_unique<TExerciseWindow>(MakeExercise(task), ExerciseLayout(task));

    connect(Main.get(), &TMainWindow::selectionRequested, this,
            [this] { go(*Main, *Selection); });
    connect(Main.get(), &TMainWindow::endRequested, this, &TDrillProgram::ended);
    connect(Selection.get(), &TSelectionWindow::mainWindowRequested, this,
            [this] { go(*Selection, *Main); });
    connect(Selection.get(), &TSelectionWindow::taskRequested, this, &TDrillProgram::openTask);
    for (auto& window : Exercises) {
        TExerciseWindow* w = window.get();
        connect(w, &TExerciseWindow::mainWindowRequested, this, [this, w] { go(*w, *Main); });
        connect(w, &TExerciseWindow::selectionRequested, this,
                [this, w] { go(*w, *Selection); });
    }
}

TDrillProgram::~TDrillProgram() = default;

void TDrillProgram::start() { show(*Main); }

TExerciseWindow& TDrillProgram::exerciseWindow(int task) {
    return *Exercises.at(static_cast<std::size_t>(task - 1));
}

void TDrillProgram::go(QWidget& from, QWidget& to) {
    from.hide();
    show(to);
}

void TDrillProgram::show(QWidget& window) {
    window.show();
    window.activateWindow();
}

void TDrillProgram::openTask(int task) {
    TExerciseWindow& window = exerciseWindow(task);
    Selection->hide();
    // Every opening starts the task afresh.
    window.reset();
    show(window);
}

}  // namespace drill
