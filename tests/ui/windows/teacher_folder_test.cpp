// A teacher's own task file in the program's task folder, as a learner meets it: listed after
// the program's tasks, solved by keyboard with new numbers and typed results, its worked
// solution opened; a broken file beside it is named in the selection window.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QtTest>
#include <memory>
#include <string>

#include "exercises/task_files.h"
#include "ui/store/program_tasks.h"
#include "ui/store/task_folder.h"
#include "ui/windows/application.h"
#include "ui/windows/exercise_window.h"
#include "ui/windows/main_window.h"
#include "ui/windows/selection_window.h"
#include "window_probe.h"

using namespace drill;
using namespace drill::test;

namespace {

// Task 6 of the course, as a teacher might have taken it for a task of their own.
QByteArray TeachersTask() {
    std::string text(TaskFileText(6));
    text.replace(text.find("number = 6"), std::string("number = 6").size(), "number = 12");
    return QByteArray::fromStdString(text);
}

void Write(const QString& path, const QByteArray& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), text.size());
}

void Press(QWidget* widget, Qt::Key key = Qt::Key_Space) {
    QVERIFY(widget);
    widget->setFocus();
    QTest::keyClick(widget, key);
}

}  // namespace

class TTeacherFolderTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TDrillProgram> Program;

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QDir folder(TeacherTaskFolder());
        QVERIFY(folder.removeRecursively());
        QVERIFY(folder.mkpath("."));
        Write(folder.filePath("moje-uloha.toml"), TeachersTask());
        Write(folder.filePath("rozbita.toml"), "number = 13\ntext = \"Neúplné zadání\n");
        // The folder is read once a run, when the program first asks for its tasks.
        Program = std::make_unique<TDrillProgram>([] { return QLocale(QLocale::Czech); },
                                                  QString(), Seeded(7), ProgramTasks(),
                                                  SkippedTaskFiles());
        Program->start();
    }

    void cleanupTestCase() {
        Program.reset();
        QDir(TeacherTaskFolder()).removeRecursively();
    }

    void theTaskIsListedAfterTheProgramsAndTheBrokenFileNamed() {
        TSelectionWindow& selection = Program->selectionWindow();
        QVERIFY(selection.findChild<QRadioButton*>("taskChoice[12]"));
        QVERIFY(!selection.findChild<QRadioButton*>("taskChoice[13]"));
        const auto* skipped = selection.findChild<QLabel*>("skippedTaskFiles");
        QVERIFY(skipped);
        QVERIFY2(skipped->text().contains("rozbita.toml:2:"), qPrintable(skipped->text()));
        QVERIFY(skipped->accessibleDescription().contains("rozbita.toml"));
        QVERIFY(!skipped->text().contains("moje-uloha.toml"));
    }

    void theTaskIsSolvedByKeyboard() {
        Click(Program->mainWindow(), "practiceButton");
        TSelectionWindow& selection = Program->selectionWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&selection));
        Press(selection.findChild<QCheckBox*>("newNumbersBox"));
        auto* variant = selection.findChild<QLineEdit*>("variantField");
        variant->setFocus();
        QTest::keyClicks(variant, "5");
        Press(selection.findChild<QRadioButton*>("taskChoice[12]"));
        Press(selection.findChild<QPushButton*>("openTaskButton"));

        TExerciseWindow& window = Program->exerciseWindow(12);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const TExercise& exercise = window.exercise();
        QCOMPARE(exercise.Number, 12);
        QCOMPARE(exercise.Variant, 5);
        for (std::size_t r = 0; r < exercise.RowCount(); ++r) {
            const TChoiceRow& row = exercise.Row(r);
            Press(Box(window, row.Cells[row.Correct].Box));
        }
        auto* check = window.findChild<QPushButton*>("checkButton");
        Press(check);
        // The rows are right: the results are typed, each as its line writes it.
        for (std::size_t line = 0; line < exercise.Results.size(); ++line) {
            auto* field =
                window.findChild<QLineEdit*>(QStringLiteral("resultField[%1]").arg(line + 1));
            QVERIFY(field && field->isVisible());
            field->setFocus();
            const TResultLine& result = exercise.Results[line];
            // The number as the line writes it, without the unit written after it.
            std::string written = ResultText(result, Program->numberFormat());
            written.resize(written.size() - result.Unit.size());
            QTest::keyClicks(field, QString::fromStdString(written));
        }
        Press(check);
        QVERIFY(window.exercise().Solved());

        Press(window.findChild<QPushButton*>("solutionButton"));
        QWidget* solution = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->objectName().startsWith("workedSolutionWindow"))
                solution = top;
        QVERIFY2(solution, qPrintable(VisibleWindows().join(", ")));
        // The figures of the teacher's file are drawn there too.
        QVERIFY(solution->findChild<QWidget*>("graph[1]") ||
                solution->findChild<QWidget*>("blockDiagram"));
    }
};

QTEST_MAIN(TTeacherFolderTest)

#include "teacher_folder_test.moc"
