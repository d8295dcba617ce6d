// What an exercise window says about a wrong answer, and its worked solution: every wrong cell
// of every task is explained on the mark, to a screen reader and in the hint line; the worked
// solution opens when it should, ends in the window's own result texts and closes with Escape.
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QPointer>
#include <memory>
#include <optional>

#include "engine/explanation.h"
#include "engine/format_result.h"
#include "exercises/exercises.h"
#include "ui/exercise_labels.h"
#include "ui/exercise_window.h"
#include "ui/worked_solution_window.h"
#include "window_probe.h"

using namespace drill;
using namespace drill::test;

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// The "ŠPATNĚ" label of row `row` (check order).
QString NegativeMark(const TExercise& exercise, std::size_t row) {
    const std::size_t values = exercise.ValueRows.size();
    const TMarkLabels marks =
        row < values ? kValueMarkLabels.at(row) : kStepMarkLabels.at(row - values);
    return LabelName(marks.Negative);
}

}  // namespace

class TFeedbackTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TExerciseWindow> Window;

    void Open(int task) {
        Window = std::make_unique<TExerciseWindow>(MakeExercise(task), ExerciseLayout(task));
        Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
    }
    const TExercise& Exercise() { return Window->exercise(); }
    QCheckBox* Box(int number) {
        return Child<QCheckBox>(*Window, QStringLiteral("CheckBox%1").arg(number));
    }
    // Ticks the right box of every row but `wrongRow`, where it ticks `cell` (if any).
    void Answer(std::size_t wrongRow, std::optional<std::size_t> cell) {
        for (std::size_t r = 0; r < Exercise().RowCount(); ++r) {
            const TChoiceRow& row = Exercise().Row(r);
            if (r != wrongRow) {
                Click(*Window, QStringLiteral("CheckBox%1").arg(row.Cells[row.Correct].Box));
            } else if (cell) {
                Click(*Window, QStringLiteral("CheckBox%1").arg(row.Cells[*cell].Box));
            }
        }
    }
    QLabel* Hint() { return Child<QLabel>(*Window, "HintLabel"); }
    QWidget* SolutionButton() { return Child(*Window, "SolutionButton"); }
    void SolveInWindow() {
        for (std::size_t r = 0; r < Exercise().RowCount(); ++r) {
            const TChoiceRow& row = Exercise().Row(r);
            // A second click would take the tick away again.
            if (!row.Cells[row.Correct].Checked)
                Click(*Window, QStringLiteral("CheckBox%1").arg(row.Cells[row.Correct].Box));
        }
        Click(*Window, "Button3");
        QVERIFY(Exercise().Solved());
    }

private slots:
    void cleanup() {
        Window.reset();
        DecimalSeparator = ".";
    }

    void everyWrongCellIsExplained_data() {
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("cell");  // -1: nothing ticked
        for (int task = 1; task <= kExerciseCount; ++task) {
            const TExercise exercise = MakeExercise(task);
            for (std::size_t r = 0; r < exercise.RowCount(); ++r)
                for (int c = -1; c < static_cast<int>(kCellsPerRow); ++c)
                    if (c != static_cast<int>(exercise.Row(r).Correct))
                        QTest::addRow("task %d row %zu cell %d", task, r, c) << task << int(r) << c;
        }
    }
    void everyWrongCellIsExplained() {
        QFETCH(int, task);
        QFETCH(int, row);
        QFETCH(int, cell);
        Open(task);
        const auto r = static_cast<std::size_t>(row);
        Answer(r, cell < 0 ? std::nullopt : std::optional(static_cast<std::size_t>(cell)));
        Click(*Window, "Button3");

        const TChoiceRow& judged = Exercise().Row(r);
        const QString written = Text(ExplainWrongRow(judged));
        QVERIFY(!written.isEmpty());
        if (cell < 0) QCOMPARE(written, QString::fromUtf8(kNothingTicked));

        QLabel* negative = Child<QLabel>(*Window, NegativeMark(Exercise(), r));
        QVERIFY(negative->isVisible());
        QCOMPARE(negative->toolTip(), written);
        const QString spoken = Text(ExplainWrongRow(judged, TNotation::Spoken));
        QCOMPARE(QAccessible::queryAccessibleInterface(negative)->text(QAccessible::Description),
                 spoken);
        QCOMPARE(Box(judged.Cells[0].Box)->accessibleDescription(), spoken);

        // The only wrong row is the first wrong row: the hint line shows it, whole.
        QVERIFY(Hint()->isVisible());
        QCOMPARE(Hint()->text(), Text(judged.Caption) + ": " + written);
        QVERIFY2(Hint()->heightForWidth(Hint()->width()) <= Hint()->height(),
                 qPrintable(QStringLiteral("the hint needs %1 px, has %2")
                                .arg(Hint()->heightForWidth(Hint()->width()))
                                .arg(Hint()->height())));
        // Right rows carry no explanation.
        for (std::size_t other = 0; other < Exercise().RowCount(); ++other) {
            if (other == r) continue;
            QCOMPARE(Child<QLabel>(*Window, NegativeMark(Exercise(), other))->toolTip(), QString());
        }
    }

    void focusedWrongRowTakesTheHintLine() {
        Open(1);
        Click(*Window, "Button3");  // every row wrong, nothing ticked
        QCOMPARE(Hint()->text(), QStringLiteral("0,9: ") + kNothingTicked);
        Box(17)->setFocus();  // a box of "1. krok"
        QCOMPARE(Hint()->text(), QStringLiteral("1. krok: ") + kNothingTicked);
        Click(*Window, "CheckBox19");
        Click(*Window, "Button3");  // now step 1 is right; the first wrong row is shown again
        QCOMPARE(Hint()->text(), QStringLiteral("0,9: ") + kNothingTicked);
        SolveInWindow();
        QVERIFY(!Hint()->isVisible());
    }

    void solutionIsOfferedWhenSolvedOrAfterThreeFailedChecks() {
        Open(2);
        QVERIFY(!SolutionButton()->isVisible());
        for (int check = 1; check <= 3; ++check) {
            QCOMPARE(SolutionButton()->isVisible(), false);
            Click(*Window, "Button3");
        }
        QVERIFY(SolutionButton()->isVisible());
        QVERIFY(Child(*Window, "Button3")->isVisible());  // the check stays offered
        QVERIFY(!Exercise().HelpUsed);
        Click(*Window, "SolutionButton");
        QVERIFY(Exercise().HelpUsed);  // solved with help, whatever comes next
        Window->findChild<TWorkedSolutionWindow*>()->close();

        Window->reset();
        QVERIFY(!SolutionButton()->isVisible());
        SolveInWindow();
        QVERIFY(SolutionButton()->isVisible());
        QVERIFY(!Exercise().HelpUsed);
    }

    void escapeClosesTheSolutionAndLeavesTheWindowAsItWas() {
        Open(1);
        ClickBoxes(*Window, {2});
        for (int check = 0; check < 3; ++check) Click(*Window, "Button3");
        const QStringList marks = VisibleLabelsReading(*Window, "ŠPATNĚ");
        const QString hint = Hint()->text();

        SolutionButton()->setFocus();
        QTest::keyClick(SolutionButton(), Qt::Key_Return);  // reachable by keyboard
        auto* solution = Window->findChild<TWorkedSolutionWindow*>();
        QVERIFY(solution);
        QVERIFY(solution->isVisible());
        QCOMPARE(solution->windowTitle(), QStringLiteral("Postup řešení – Zadání 1"));
        QPointer<TWorkedSolutionWindow> alive(solution);
        QTest::keyClick(solution, Qt::Key_Escape);
        QTRY_VERIFY(alive.isNull());  // closed and gone

        QVERIFY(Window->isVisible());
        QCOMPARE(VisibleLabelsReading(*Window, "ŠPATNĚ"), marks);
        QCOMPARE(Hint()->text(), hint);
        QVERIFY(Box(2)->isChecked());
        QCOMPARE(Exercise().Checks, 3);
    }

    void solutionEndsInTheWindowsResultTexts_data() {
        QTest::addColumn<int>("task");
        QTest::addColumn<QString>("separator");
        for (int task = 1; task <= kExerciseCount; ++task)
            for (const char* separator : {",", "."})
                QTest::addRow("task %d '%s'", task, separator) << task << separator;
    }
    void solutionEndsInTheWindowsResultTexts() {
        QFETCH(int, task);
        QFETCH(QString, separator);
        DecimalSeparator = separator.toStdString();
        Open(task);
        SolveInWindow();
        QWidget* solution = Window->openWorkedSolution();
        const TExercise& exercise = Exercise();
        for (std::size_t i = 0; i < exercise.Results.size(); ++i) {
            const TResultLine& line = exercise.Results[i];
            const QString number = QString::number(i + 1);
            QCOMPARE(Child<QLabel>(*Window, LabelName(kResultLabels.at(i).Value))->text(),
                     Text(line.Text));
            QCOMPARE(Child<QLabel>(*solution, "ResultValue" + number)->text(), Text(line.Text));
            QCOMPARE(Child<QLabel>(*solution, "ResultCaption" + number)->text(),
                     Text(line.Caption));
            QVERIFY(Text(line.Text).contains(separator));
        }
        // Each step that gives a result shows that result's text, after its own "=".
        for (std::size_t s = 0; s < exercise.StepRows.size(); ++s) {
            const auto& result = exercise.StepRows[s].Worked.Result;
            if (!result) continue;
            QCOMPARE(Child<QLabel>(*solution, QStringLiteral("StepEquals%1").arg(s + 1))->text(),
                     QStringLiteral("="));
            QCOMPARE(Child<QLabel>(*solution, QStringLiteral("StepValue%1").arg(s + 1))->text(),
                     Text(exercise.Results[*result].Text));
        }
        solution->close();
    }
};

QTEST_MAIN(TFeedbackTest)
#include "feedback_test.moc"
