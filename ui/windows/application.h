#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <map>
#include <memory>
#include <random>

#include "engine/tasks/task_catalogue.h"
#include "exercises/compiled_tasks.h"
#include "exercises/exercises.h"
#include "ui/store/practice_store.h"
#include "ui/windows/class_set_dialog.h"
#include "ui/windows/number_format_watcher.h"

class QCoreApplication;
class QWidget;

namespace drill {

class TMainWindow;
class TSelectionWindow;
class TExerciseWindow;

// Makes Qt's own texts (such as a text box's context menu) Czech, like the program's.
void LoadCzechQtTexts(QCoreApplication& app);

// All eight windows and the ways between them: every move hides the window it starts from,
// then shows its target. The main window is made at start; each other window when it is
// first needed, and all are kept to the end. Nothing the learner sees differs by when a
// window was made.
class TDrillProgram : public QObject {
    Q_OBJECT
public:
    // The practice record is kept in the file at `recordPath`; with none, only in memory.
    // `random` orders the symbols when "Zamíchat možnosti" is on; by default, by chance.
    // `tasks` are the tasks on offer; `skipped` says, one message a file, which task files
    // could not be read into them, for the learner to pass on to the teacher.
    explicit TDrillProgram(
        TNumberFormatWatcher::TLocaleSource systemLocale = [] { return QLocale::system(); },
        QString recordPath = {}, TRandomIndex random = {},
        const TTaskCatalogue& tasks = CompiledTasks(), QStringList skipped = {},
        QObject* parent = nullptr);
    ~TDrillProgram() override;

    // Shows the main window, the only one on screen at start.
    void start();

    TMainWindow& mainWindow() { return *Main; }
    // The tasks on offer.
    const TTaskCatalogue& tasks() const { return Tasks; }
    // Made on the first call, connected and hidden.
    TSelectionWindow& selectionWindow();
    // `task` is one of the catalogue's.
    TExerciseWindow& exerciseWindow(int task);
    // "Zadání pro třídu…" asks for files, writes and shows them through these; the
    // desktop's own by default.
    void setClassSetActions(TClassSetActions actions) { ClassSetActions = std::move(actions); }
    // The dialog while it is open.
    TClassSetDialog* classSetDialog() const { return ClassSet; }
    // As the regional settings write numbers now.
    const TNumberFormat& numberFormat() const { return NumberFormat.format(); }

signals:
    // The learner ended the program ("Konec" or closing the main window).
    void ended();

private:
    void go(QWidget& from, QWidget& to);
    static void hide(QWidget& window);
    static void show(QWidget& window);
    void openTask(int task);
    // Task `task`'s window made anew for `exercise`, connected; the one before is gone.
    TExerciseWindow& makeExerciseWindow(int task, TExercise exercise);
    // The selection window shows the record, the mode and any trouble with the file anew.
    void showRecord();
    void clearRecord();
    void openClassSetDialog();
    // Task `task` with the course's numbers, or with those of `variant`.
    TExercise courseExercise(int task) const;
    TExercise variantExercise(int task, int variant) const;

    TTaskCatalogue Tasks;
    QStringList Skipped;
    TNumberFormatWatcher NumberFormat;
    TPracticeStore Store;
    TRandomIndex Random;
    std::unique_ptr<TMainWindow> Main;
    std::unique_ptr<TSelectionWindow> Selection;
    std::map<int, std::unique_ptr<TExerciseWindow>> Exercises;  // by task number
    TClassSetActions ClassSetActions = DesktopClassSetActions();
    QPointer<TClassSetDialog> ClassSet;
};

// Everything main() does before the event loop: Qt's texts in Czech, the program's icon,
// windows that come and go by hiding, the program made and its main window shown. The
// program ends the event loop when the learner ends it.
std::unique_ptr<TDrillProgram> StartDrill(QCoreApplication& app);

}  // namespace drill
