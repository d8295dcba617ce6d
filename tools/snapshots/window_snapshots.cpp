// Writes a PNG of every window: the main and selection windows, and each task's window
// fresh, marked after a wrong answer, and solved. For people to look at, not for tests.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextStream>

#include "exercises/exercises.h"
#include "ui/application.h"
#include "ui/exercise_window.h"
#include "ui/main_window.h"
#include "ui/selection_window.h"

namespace {

using namespace drill;

bool Save(QWidget& window, const QDir& dir, const QString& state) {
    window.show();
    QApplication::processEvents();
    const QString file = dir.filePath(window.objectName() + state + QStringLiteral(".png"));
    const bool saved = window.grab().save(file);
    QTextStream(stdout) << file << Qt::endl;
    window.hide();
    return saved;
}

// Ticks the right box of every row, or a wrong one in the first row, and checks.
void Tick(TExerciseWindow& window, bool firstRowWrong) {
    const TExercise& exercise = window.exercise();
    for (std::size_t r = 0; r < exercise.RowCount(); ++r) {
        const TChoiceRow& row = exercise.Row(r);
        const std::size_t cell = firstRowWrong && r == 0 ? (row.Correct + 1) % kCellsPerRow
                                                         : row.Correct;
        const QString name = QStringLiteral("CheckBox%1").arg(row.Cells[cell].Box);
        window.findChild<QAbstractButton*>(name)->click();
    }
    window.findChild<QAbstractButton*>(QStringLiteral("Button3"))->click();
}

void Answer(TExerciseWindow& window, bool firstRowWrong) {
    window.reset();
    Tick(window, firstRowWrong);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    LoadCzechQtTexts(app);
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("snapshots"));
    if (!QDir().mkpath(dir.path())) return 1;

    // A record of its own, filled by the tasks worked below; never the learner's.
    const QTemporaryDir recordFolder;
    TDrillProgram program([] { return QLocale(QLocale::Czech, QLocale::Czechia); },
                          recordFolder.filePath(QStringLiteral("practice.ini")));
    bool ok = Save(program.mainWindow(), dir, {});
    ok = Save(program.selectionWindow(), dir, {}) && ok;
    for (int task = 1; task <= kExerciseCount; ++task) {
        TExerciseWindow& window = program.exerciseWindow(task);
        window.reset();
        ok = Save(window, dir, QStringLiteral("-fresh")) && ok;
        Answer(window, true);
        ok = Save(window, dir, QStringLiteral("-marked")) && ok;
        Answer(window, false);
        ok = Save(window, dir, QStringLiteral("-solved")) && ok;
    }

    // With a record and "Zamíchat nabídky" on, and every task opened from there, shuffled.
    TSelectionWindow& selection = program.selectionWindow();
    selection.findChild<QAbstractButton*>(QStringLiteral("ShuffleBox"))->click();
    ok = Save(selection, dir, QStringLiteral("-record")) && ok;
    for (int task = 1; task <= kExerciseCount; ++task) {
        selection.findChild<QAbstractButton*>(QStringLiteral("RadioButton%1").arg(task))->click();
        selection.findChild<QAbstractButton*>(QStringLiteral("Button2"))->click();
        TExerciseWindow& window = program.exerciseWindow(task);
        ok = Save(window, dir, QStringLiteral("-shuffled")) && ok;
        window.show();
        Tick(window, false);
        ok = Save(window, dir, QStringLiteral("-shuffled-solved")) && ok;
    }
    return ok ? 0 : 1;
}
