// Writes a PNG of every window: the main and selection windows, and each task's window
// fresh (the focus on its first box), marked after a wrong answer (with its hint line), with
// that row changed afterwards (its mark dimmed), after two failed checks (the hint
// added), after three (worked solution offered), solved, solved and changed afterwards, and its
// worked solution; the class set's dialog; the selection window with a radio button and a
// button focused; then each task's window shuffled in a few orders, the same ones on every
// run. On a real screen (not
// the offscreen platform) also the tooltip of a wrong row's mark after one and two checks. For
// people to look at, not for tests.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>
#include <QToolTip>
#include <random>

#include "engine/explanation.h"
#include "exercises/exercises.h"
#include "ui/sheets/program_tasks.h"
#include "ui/windows/application.h"
#include "ui/windows/class_set_dialog.h"
#include "ui/windows/exercise_window.h"
#include "ui/windows/main_window.h"
#include "ui/windows/selection_window.h"
#include "ui/windows/window_names.h"

namespace {

using namespace drill;

constexpr int kShuffledOpenings = 3;  // per task
constexpr unsigned kShuffleSeed = 1;

// "exerciseWindow2-solved.png": the window's name without the brackets that a shell would
// take for a pattern.
QString FileName(const QWidget& window, const QString& state) {
    QString name = window.objectName();
    name.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    return name + state + QStringLiteral(".png");
}

bool Save(QWidget& window, const QDir& dir, const QString& state) {
    window.show();
    QApplication::processEvents();
    const QString file = dir.filePath(FileName(window, state));
    const bool saved = window.grab().save(file);
    QTextStream(stdout) << file << Qt::endl;
    window.hide();
    return saved;
}

// The window with its tooltip shown over the wrong row's mark, as the screen shows it.
bool SaveTooltip(TExerciseWindow& window, const QDir& dir, const QString& state) {
    window.show();
    QApplication::processEvents();
    QLabel* mark = nullptr;
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisible() && !label->toolTip().isEmpty()) mark = label;
    if (!mark) return false;
    QToolTip::showText(mark->mapToGlobal(mark->rect().center()), mark->toolTip(), mark);
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    QRect area = window.frameGeometry();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel") && top->isVisible()) area |= top->frameGeometry();
    const QString file = dir.filePath(FileName(window, state + QStringLiteral("-tooltip")));
    const bool saved =
        window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(file);
    QTextStream(stdout) << file << Qt::endl;
    QToolTip::hideText();
    window.hide();
    return saved;
}

// Ticks the right box of every row, or a wrong one in the first row, and checks.
void Tick(TExerciseWindow& window, bool firstRowWrong, int checks = 1) {
    const TExercise& exercise = window.exercise();
    for (std::size_t r = 0; r < exercise.RowCount(); ++r) {
        const TChoiceRow& row = exercise.Row(r);
        const std::size_t cell =
            firstRowWrong && r == 0 ? (row.Correct + 1) % kCellsPerRow : row.Correct;
        const QString name = RowPartName(exercise, r, "box", cell);
        window.findChild<QAbstractButton*>(name)->click();
    }
    // A check counts only a changed answer: between checks the first row's wrong tick moves
    // to another wrong box and back.
    const std::size_t right = exercise.Row(0).Correct;
    for (int i = 0; i < checks; ++i) {
        if (i > 0) {
            const std::size_t wrong = (right + 1 + i % 2) % kCellsPerRow;
            window.findChild<QAbstractButton*>(RowPartName(exercise, 0, "box", wrong))->click();
        }
        window.findChild<QAbstractButton*>(QStringLiteral("checkButton"))->click();
    }
}

// A click on the box of `cell` in the first row, after the check: its mark is out of date.
void ChangeFirstRow(TExerciseWindow& window, std::size_t cell) {
    window.findChild<QAbstractButton*>(RowPartName(window.exercise(), 0, "box", cell))->click();
}

// The window with `name` focused, its focus frame showing.
bool SaveFocused(QWidget& window, const QDir& dir, const QString& name, const QString& state) {
    window.show();
    // Only the active window's controls show focus.
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    for (int i = 0; i < 20 && !window.isActiveWindow(); ++i) QApplication::processEvents();
    window.findChild<QWidget*>(name)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const QString file = dir.filePath(FileName(window, state));
    const bool saved = window.grab().save(file);
    QTextStream(stdout) << file << Qt::endl;
    window.hide();
    return saved;
}

// Types `values` into the result fields of a variant's window, the numbers written with a comma
// and `digits` significant digits, and checks.
void TypeResults(TExerciseWindow& window, const std::vector<double>& values, int digits = 7) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        auto* field = window.findChild<QLineEdit*>(IndexedName("resultField", i + 1));
        field->setText(
            QString::number(values[i], 'g', digits).replace(QLatin1Char('.'), QLatin1Char(',')));
        emit field->textEdited(field->text());
    }
    window.findChild<QAbstractButton*>(QStringLiteral("checkButton"))->click();
}

// Each result's exact value times `factor`.
std::vector<double> Results(const TExerciseWindow& window, double factor) {
    std::vector<double> values;
    for (const TResultLine& line : window.exercise().Results)
        values.push_back(line.Compute() * factor);
    return values;
}

// Each result's first typical mistake, the task's own.
std::vector<double> FirstMistakes(const TExerciseWindow& window) {
    std::vector<double> values;
    for (const TResultLine& line : window.exercise().Results)
        values.push_back(line.Mistakes.at(0).Value);
    return values;
}

void Answer(TExerciseWindow& window, bool firstRowWrong, int checks = 1) {
    window.reset();
    Tick(window, firstRowWrong, checks);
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
                          recordFolder.filePath(QStringLiteral("practice.ini")),
                          [engine = std::mt19937(kShuffleSeed)](std::size_t bound) mutable {
                              return static_cast<std::size_t>(engine() % bound);
                          });
    bool ok = Save(program.mainWindow(), dir, {});
    ok = Save(program.selectionWindow(), dir, {}) && ok;
    {
        // The teacher's dialog as it first opens, and with a choice it cannot write.
        TClassSetDialog classSet(ProgramTasks(), TClassSetChoice{}, DesktopClassSetActions());
        ok = Save(classSet, dir, {}) && ok;
        for (QAbstractButton* box : classSet.findChildren<QAbstractButton*>())
            if (box->objectName().startsWith(QStringLiteral("taskBox"))) box->setChecked(false);
        ok = Save(classSet, dir, QStringLiteral("-problem")) && ok;
    }
    for (const int task : program.tasks().Numbers()) {
        TExerciseWindow& window = program.exerciseWindow(task);
        window.reset();
        ok = Save(window, dir, QStringLiteral("-fresh")) && ok;
        Answer(window, true);
        ok = Save(window, dir, QStringLiteral("-marked")) && ok;
        ChangeFirstRow(window, (window.exercise().Row(0).Correct + 2) % kCellsPerRow);
        ok = Save(window, dir, QStringLiteral("-marked-changed")) && ok;
        if (QApplication::platformName() != QStringLiteral("offscreen"))
            ok = SaveTooltip(window, dir, QStringLiteral("-marked")) && ok;
        // The second failed check of the row adds its hint.
        Answer(window, true, kFailuresBeforeHint);
        ok = Save(window, dir, QStringLiteral("-hinted")) && ok;
        if (QApplication::platformName() != QStringLiteral("offscreen"))
            ok = SaveTooltip(window, dir, QStringLiteral("-hinted")) && ok;
        Answer(window, true, TExercise::kChecksBeforeHelp);
        ok = Save(window, dir, QStringLiteral("-help")) && ok;
        Answer(window, false);
        ok = Save(window, dir, QStringLiteral("-solved")) && ok;
        ChangeFirstRow(window, (window.exercise().Row(0).Correct + 1) % kCellsPerRow);
        ok = Save(window, dir, QStringLiteral("-solved-changed")) && ok;
        ChangeFirstRow(window, window.exercise().Row(0).Correct);
        QWidget* solution = window.openWorkedSolution();
        ok = Save(*solution, dir, QStringLiteral("-%1").arg(window.exercise().Number)) && ok;
        solution->close();
    }

    // With a record and "Zamíchat možnosti" on, and every task opened from there a few times.
    TSelectionWindow& selection = program.selectionWindow();
    selection.findChild<QAbstractButton*>(QStringLiteral("shuffleBox"))->click();
    ok = Save(selection, dir, QStringLiteral("-record")) && ok;
    ok =
        SaveFocused(selection, dir, IndexedName("taskChoice", 2), QStringLiteral("-focus-radio")) &&
        ok;
    ok = SaveFocused(selection, dir, QStringLiteral("openTaskButton"),
                     QStringLiteral("-focus-button")) &&
         ok;
    for (const int task : program.tasks().Numbers()) {
        TExerciseWindow& window = program.exerciseWindow(task);
        for (int opening = 1; opening <= kShuffledOpenings; ++opening) {
            selection.show();
            selection.findChild<QAbstractButton*>(IndexedName("taskChoice", task))->click();
            selection.findChild<QAbstractButton*>(QStringLiteral("openTaskButton"))->click();
            ok = Save(window, dir, QStringLiteral("-shuffled-%1").arg(opening)) && ok;
        }
        window.show();
        Tick(window, false);
        ok = Save(window, dir, QStringLiteral("-shuffled-solved")) && ok;
    }

    // "Nová čísla" on, variant 4711 of every task: fresh, rows right with empty fields, an
    // unreadable field, a typical mistake, its hint, the worked solution offered, solved, the
    // variant's worked solution, every result wrong, one with too few digits, all nearly right.
    selection.findChild<QAbstractButton*>(QStringLiteral("shuffleBox"))->click();
    selection.findChild<QAbstractButton*>(QStringLiteral("newNumbersBox"))->click();
    selection.findChild<QLineEdit*>(QStringLiteral("variantField"))
        ->setText(QStringLiteral("4711"));
    ok = Save(selection, dir, QStringLiteral("-new-numbers")) && ok;
    for (const int task : program.tasks().Numbers()) {
        selection.show();
        selection.findChild<QAbstractButton*>(IndexedName("taskChoice", task))->click();
        selection.findChild<QAbstractButton*>(QStringLiteral("openTaskButton"))->click();
        TExerciseWindow& window = program.exerciseWindow(task);
        ok = Save(window, dir, QStringLiteral("-variant-fresh")) && ok;
        window.show();
        Tick(window, false);
        ok = Save(window, dir, QStringLiteral("-variant-rows-right")) && ok;
        auto* first = window.findChild<QLineEdit*>(IndexedName("resultField", 1));
        first->setText(QStringLiteral("e^-0,4"));
        emit first->textEdited(first->text());
        window.findChild<QAbstractButton*>(QStringLiteral("checkButton"))->click();
        ok = Save(window, dir, QStringLiteral("-variant-unreadable")) && ok;
        window.show();
        TypeResults(window, FirstMistakes(window));
        ok = Save(window, dir, QStringLiteral("-variant-mistake")) && ok;
        // The second wrong value brings its step's formula, the third the worked solution.
        window.show();
        TypeResults(window, Results(window, 10));
        ok = Save(window, dir, QStringLiteral("-variant-hint")) && ok;
        window.show();
        TypeResults(window, Results(window, 100));
        ok = Save(window, dir, QStringLiteral("-variant-help")) && ok;
        window.show();
        TypeResults(window, Results(window, 1));
        ok = Save(window, dir, QStringLiteral("-variant-solved")) && ok;
        QWidget* solution = window.openWorkedSolution();
        ok = Save(*solution, dir, QStringLiteral("-%1-variant").arg(task)) && ok;
        solution->close();
        // Opened again: the first result a power of ten off and the others wrong otherwise,
        // each saying why; then the first rounded to too few digits beside the others' hints.
        window.reset();
        window.show();
        Tick(window, false);
        std::vector<double> wrong = Results(window, 3.7);
        wrong.front() *= 10 / 3.7;
        TypeResults(window, wrong);
        ok = Save(window, dir, QStringLiteral("-variant-all-wrong")) && ok;
        window.show();
        wrong.front() /= 10;
        TypeResults(window, wrong, 3);
        ok = Save(window, dir, QStringLiteral("-variant-more-digits")) && ok;
        // Every result half a per cent off, as from a rounded intermediate value.
        window.show();
        TypeResults(window, Results(window, 1.005));
        ok = Save(window, dir, QStringLiteral("-variant-nearly")) && ok;
        window.findChild<QAbstractButton*>(QStringLiteral("backToSelectionButton"))->click();
    }
    return ok ? 0 : 1;
}
