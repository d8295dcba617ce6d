// What an exercise window says about a wrong answer, and its worked solution: every wrong cell
// of every task is explained on the mark, to a screen reader and in the hint line; the worked
// solution opens when it should, ends in the window's own result texts and closes with Escape.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <memory>
#include <optional>
#include <tuple>

#include "engine/explanation.h"
#include "exercises/exercises.h"
#include "ui/look/look.h"
#include "ui/formulas/formula_view.h"
#include "ui/windows/exercise_window.h"
#include "ui/windows/worked_solution_window.h"
#include "window_probe.h"

using namespace drill;
using namespace drill::test;

namespace {

// A screen reader would spell these out rather than read them.
void VerifySpokenWords(QWidget& window) {
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets << &window;
    for (QWidget* widget : widgets) {
        for (const QString& spoken : {widget->accessibleName(), widget->accessibleDescription()})
            for (const char* mark : {"_", "^", "[", "]", "(t)", "⁻"})
                QVERIFY2(!spoken.contains(QString::fromUtf8(mark)),
                         qPrintable(widget->objectName() + ": " + spoken));
    }
}

// A tooltip keeps to a reading width: a long one is wrapped at about kToolTipCharacters average
// characters, a short one stays on its line; none shows the written notation's marks.
void VerifyReadingWidth(const QString& tooltip) {
    QTextDocument document;
    document.setDefaultFont(QToolTip::font());
    document.setHtml(tooltip);
    const qreal reading = QFontMetrics(QToolTip::font()).averageCharWidth() * kToolTipCharacters;
    // Laid out as a tooltip's label lays out its rich text.
    document.adjustSize();
    const qreal width = document.size().width();
    QVERIFY2(width <= reading + 16, qPrintable(QString::number(width) + ": " + tooltip));
    const qreal oneLine = QFontMetrics(QToolTip::font()).horizontalAdvance(document.toPlainText());
    QVERIFY2(width >= std::min(reading, oneLine) - 16,
             qPrintable(QString::number(width) + ": " + tooltip));
    const QString plain = document.toPlainText();
    QVERIFY2(!plain.contains(QLatin1Char('_')) && !plain.contains(QLatin1Char('^')),
             qPrintable(plain));
}

// The "ŠPATNĚ" label of row `row` (check order).
QString NegativeMark(const TExercise& exercise, std::size_t row) {
    return RowPartName(exercise, row, "negativeMark");
}

}  // namespace

class TFeedbackTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TExerciseWindow> Window;

    void Open(int task, const TNumberFormat& format = {}) { Window = OpenExercise(task, format); }
    const TExercise& Exercise() { return Window->exercise(); }
    QCheckBox* Box(int number) { return test::Box(*Window, number); }
    // Ticks the right box of every row but `wrongRow`, where it ticks `cell` (if any).
    void Answer(std::size_t wrongRow, std::optional<std::size_t> cell) {
        for (std::size_t r = 0; r < Exercise().RowCount(); ++r) {
            const TChoiceRow& row = Exercise().Row(r);
            if (r != wrongRow) {
                ClickBoxes(*Window, {row.Cells[row.Correct].Box});
            } else if (cell) {
                ClickBoxes(*Window, {row.Cells[*cell].Box});
            }
        }
    }
    QLabel* Hint() { return Child<QLabel>(*Window, "hint"); }
    QWidget* SolutionButton() { return Child(*Window, "solutionButton"); }
    void SolveInWindow() {
        for (std::size_t r = 0; r < Exercise().RowCount(); ++r) {
            const TChoiceRow& row = Exercise().Row(r);
            // A second click would take the tick away again.
            if (!row.Cells[row.Correct].Checked) ClickBoxes(*Window, {row.Cells[row.Correct].Box});
        }
        Click(*Window, "checkButton");
        QVERIFY(Exercise().Solved());
    }

private slots:
    void cleanup() { Window.reset(); }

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
        // Up to the longest text: the row's hint is added at its second failed check.
        CheckRepeatedly(*Window, TExercise::kChecksBeforeHelp, (r + 1) % Exercise().RowCount());

        const TChoiceRow& judged = Exercise().Row(r);
        const QString written = Text(ExplainWrongRow(judged));
        QVERIFY(!written.isEmpty());
        if (cell < 0) QVERIFY(written.startsWith(QString::fromUtf8(kNothingTicked)));

        QLabel* negative = Child<QLabel>(*Window, NegativeMark(Exercise(), r));
        QVERIFY(negative->isVisible());
        QCOMPARE(negative->toolTip(), ToolTipText(TypesetRich(written)));
        VerifyReadingWidth(negative->toolTip());
        const QString spoken = Text(ExplainWrongRow(judged, TNotation::Spoken));
        QCOMPARE(QAccessible::queryAccessibleInterface(negative)->text(QAccessible::Description),
                 spoken);
        QCOMPARE(Box(judged.Cells[0].Box)->accessibleDescription(), spoken);

        // The only wrong row is the first wrong row: the hint line shows it, whole.
        QVERIFY(Hint()->isVisible());
        QCOMPARE(Hint()->text(), TypesetRich(Text(judged.Caption) + ": " + written));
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

    // The hint line shows the row last picked: by its box's focus, or by a click on its mark or
    // the mouse over it. A first explanation says where the other rows' explanations are.
    void pickedWrongRowTakesTheHintLine() {
        const QString others =
            QStringLiteral(" Vysvětlení u dalších chybných řádků: klikněte na jejich značku ŠPATNĚ.");
        Open(1);
        Click(*Window, "checkButton");  // every row wrong, nothing ticked
        QCOMPARE(Hint()->text(), TypesetRich(QStringLiteral("0,9: ") + kNothingTicked + others));
        Box(17)->setFocus();  // a box of "1. krok"
        QCOMPARE(Hint()->text(), TypesetRich(QStringLiteral("1. krok: ") + kNothingTicked + others));
        QTest::mouseClick(Child(*Window, NegativeMark(Exercise(), 1)), Qt::LeftButton);
        QCOMPARE(Hint()->text(), TypesetRich(QStringLiteral("10: ") + kNothingTicked + others));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(Child(*Window, NegativeMark(Exercise(), 0)), &enter);
        QCOMPARE(Hint()->text(), TypesetRich(QStringLiteral("0,9: ") + kNothingTicked + others));
        ClickBoxes(*Window, {19});
        Click(*Window, "checkButton");  // step 1 is right now, the others wrong a second time
        QVERIFY(Hint()->text().startsWith(TypesetRich(QStringLiteral("0,9: ") + kNothingTicked)));
        QVERIFY(!Hint()->text().contains(others));
        SolveInWindow();
        QVERIFY(!Hint()->isVisible());
    }

    // With every row wrong, each row's first explanation and the pointer to the others fit the
    // hint line whole, whichever row is picked.
    void hintLineHoldsEveryFirstExplanation_data() {
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("cell");  // ticked in every row where it is wrong; -1 nothing
        for (int task = 1; task <= kExerciseCount; ++task)
            for (int cell = -1; cell < static_cast<int>(kCellsPerRow); ++cell)
                QTest::addRow("task %d cell %d", task, cell) << task << cell;
    }
    void hintLineHoldsEveryFirstExplanation() {
        QFETCH(int, task);
        QFETCH(int, cell);
        Open(task);
        for (std::size_t r = 0; cell >= 0 && r < Exercise().RowCount(); ++r)
            if (Exercise().Row(r).Correct != static_cast<std::size_t>(cell))
                ClickBoxes(*Window, {Exercise().Row(r).Cells[static_cast<std::size_t>(cell)].Box});
        Click(*Window, "checkButton");
        for (std::size_t r = 0; r < Exercise().RowCount(); ++r) {
            if (Exercise().Row(r).Verdict != TVerdict::Wrong) continue;
            Box(Exercise().Row(r).Cells[0].Box)->setFocus();
            QVERIFY(Hint()->text().startsWith(Typeset(Text(Exercise().Row(r).Caption))));
            QVERIFY2(Hint()->heightForWidth(Hint()->width()) <= Hint()->height(),
                     qPrintable(Hint()->text()));
        }
    }

    // The steps of the feedback as the learner meets them, on task 2's "1000 hodin" with λ
    // ticked: the mark's tooltip, the spoken descriptions and the hint line say the same, more
    // with each failed check of the row, and the worked solution comes with the third.
    void feedbackGrowsWithTheRowsFailedChecks() {
        Open(2);
        Answer(0, 0);
        QLabel* negative = Child<QLabel>(*Window, NegativeMark(Exercise(), 0));
        const QString choice = QStringLiteral("Zaškrtnutá značka λ [1/h] je intenzita poruch.");
        const QString spokenChoice = QStringLiteral(
            "Zaškrtnutá značka lambda je intenzita poruch. Jednotkou je jedna za hodinu.");
        const QString hint = QStringLiteral(" Nápověda: zadaná hodnota je čas.");
        const struct {
            QString written;
            QString spoken;
            bool solutionOffered;
        } steps[] = {{choice, spokenChoice, false},
                     {choice + hint, spokenChoice + hint, false},
                     {choice + hint, spokenChoice + hint, true}};
        bool first = true;
        for (const auto& step : steps) {
            // From the second step on, the first press finds nothing changed and counts nothing.
            CheckRepeatedly(*Window, first ? 1 : 2, 1);
            first = false;
            QCOMPARE(negative->toolTip(), ToolTipText(TypesetRich(step.written)));
            QCOMPARE(
                QAccessible::queryAccessibleInterface(negative)->text(QAccessible::Description),
                step.spoken);
            for (int box = 1; box <= 5; ++box)
                QCOMPARE(Box(box)->accessibleDescription(), step.spoken);
            QCOMPARE(Hint()->text(), TypesetRich("1000 hodin: " + step.written));
            QCOMPARE(SolutionButton()->isVisible(), step.solutionOffered);
        }
        // The typesetting is real: no line may end after "v" or between a number and its unit.
        QVERIFY(Hint()->text().startsWith(QStringLiteral("1000\u00A0hodin: ")));
    }

    // The written notation is set, not spelled out: F₀ rather than "F_0", in the tooltip and in
    // the hint line alike.
    void notationIsSetAsSubscriptsAndSuperscripts() {
        Open(1);
        ClickBoxes(*Window, {1, 8, 17});  // F_0 beside "0,9", N beside "10", F_S = N · F_0
        Click(*Window, "checkButton");
        const QString tooltip = Child<QLabel>(*Window, NegativeMark(Exercise(), 0))->toolTip();
        QVERIFY2(tooltip.contains(QStringLiteral("F<sub>0</sub>")), qPrintable(tooltip));
        QVERIFY2(!tooltip.contains(QLatin1Char('_')), qPrintable(tooltip));
        QCOMPARE(Hint()->textFormat(), Qt::RichText);
        QVERIFY2(Hint()->text().contains(QStringLiteral("F<sub>0</sub>")),
                 qPrintable(Hint()->text()));
        Box(17)->setFocus();
        QVERIFY2(Hint()->text().contains(QStringLiteral("F<sub>S</sub> = N · F<sub>0</sub>")),
                 qPrintable(Hint()->text()));
        // A screen reader is given the words, not the letters without their scripts, and hears
        // where the other rows' explanations are: at their boxes, not by a click on a mark.
        QCOMPARE(Hint()->accessibleName(),
                 QStringLiteral("1. krok: ") +
                     Text(ExplainWrongRow(Exercise().Row(2), TNotation::Spoken)) +
                     QStringLiteral(" Vysvětlení u dalších chybných řádků uslyšíte u jejich "
                                    "zaškrtávacích políček."));
    }

    // Right for a while, then wrong again: the row goes on from its step.
    void rowRightForAWhileKeepsItsStep() {
        Open(2);
        Answer(0, 0);
        Click(*Window, "checkButton");
        QVERIFY(!Hint()->text().contains(QStringLiteral("Nápověda")));
        ClickBoxes(*Window, {2});  // t, right
        ClickBoxes(*Window, {7});  // "30" left empty, so the task stays unsolved
        Click(*Window, "checkButton");
        QVERIFY(Exercise().Row(0).Verdict == TVerdict::Correct);
        ClickBoxes(*Window, {1});  // λ again
        Click(*Window, "checkButton");
        Box(1)->setFocus();  // the hint line shows the focused wrong row
        QVERIFY(Hint()->text().contains(QStringLiteral("Nápověda: zadaná hodnota je čas.")));
        // A new opening starts every row over.
        Window->reset();
        Answer(0, 0);
        Click(*Window, "checkButton");
        QVERIFY(!Hint()->text().contains(QStringLiteral("Nápověda")));
    }

    // Every spoken text of an exercise window, after one and after two failed checks of every
    // row, and of its worked solution: words only, none of the written notation.
    void spokenTextsHoldNoNotation_data() {
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("cell");  // ticked in every row; -1 nothing
        for (int task = 1; task <= kExerciseCount; ++task)
            for (int cell = -1; cell < static_cast<int>(kCellsPerRow); ++cell)
                QTest::addRow("task %d cell %d", task, cell) << task << cell;
    }
    void spokenTextsHoldNoNotation() {
        QFETCH(int, task);
        QFETCH(int, cell);
        Open(task);
        if (cell >= 0)
            for (std::size_t r = 0; r < Exercise().RowCount(); ++r)
                ClickBoxes(*Window, {Exercise().Row(r).Cells[static_cast<std::size_t>(cell)].Box});
        for (int check = 1; check <= 3; ++check) {
            CheckRepeatedly(*Window, check == 1 ? 1 : 2, 0);
            VerifySpokenWords(*Window);
        }
        QWidget* solution = Window->openWorkedSolution();
        VerifySpokenWords(*solution);
        solution->close();
    }

    void workedSolutionNamesTheCircuitsOfTask2() {
        Open(2);
        QWidget* solution = Window->openWorkedSolution();
        QCOMPARE(Child<QLabel>(*solution, "given[2].meaning")->text(),
                 Typeset(QStringLiteral("počet obvodů typu TS1")));
        QCOMPARE(Child<QLabel>(*solution, "given[4].meaning")->text(),
                 Typeset(QStringLiteral("počet obvodů typu TS2")));
        QCOMPARE(
            Child<QLabel>(*solution, "given[3].meaning")->text(),
            Typeset(QStringLiteral("intenzita poruch jednoho obvodu typu TS1; jednotka [1/h]")));
        // Named as the formula of the first step names them: N_1, λ_1, N_2, λ_2, and said as
        // the boxes say the symbol, the index after it.
        for (const auto& [line, tex, spoken] :
             {std::tuple{"given[2]", "N_{1}", "N 1"},
              std::tuple{"given[3]", R"(\lambda_{1})", "lambda 1"},
              std::tuple{"given[4]", "N_{2}", "N 2"},
              std::tuple{"given[5]", R"(\lambda_{2})", "lambda 2"}}) {
            auto* symbol = Child<TFormulaView>(*solution, QString(line) + ".symbol");
            QCOMPARE(symbol->tex(), std::string(tex));
            QCOMPARE(symbol->accessibleName(), QString(spoken));
        }
        solution->close();
    }

    void solutionIsOfferedWhenSolvedOrAfterThreeFailedChecks() {
        Open(2);
        QVERIFY(!SolutionButton()->isVisible());
        for (int check = 1; check <= 3; ++check) {
            QCOMPARE(SolutionButton()->isVisible(), false);
            CheckRepeatedly(*Window, check == 1 ? 1 : 2, 0);
        }
        QCOMPARE(Exercise().Checks, 3);
        QVERIFY(SolutionButton()->isVisible());
        QVERIFY(Child(*Window, "checkButton")->isVisible());  // the check stays offered
        QVERIFY(!Exercise().HelpUsed);
        Click(*Window, "solutionButton");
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
        CheckRepeatedly(*Window, 3, 1);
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
        Open(task, TNumberFormat{separator.toStdString()});
        SolveInWindow();
        QWidget* solution = Window->openWorkedSolution();
        const TExercise& exercise = Exercise();
        for (std::size_t i = 0; i < exercise.Results.size(); ++i) {
            const TResultLine& line = exercise.Results[i];
            const QString number = QString::number(i + 1);
            QCOMPARE(Child<QLabel>(*Window, QStringLiteral("resultValue[%1]").arg(i + 1))->text(),
                     Text(line.Text));
            QCOMPARE(Child<QLabel>(*solution, "resultValue[" + number + "]")->text(),
                     Text(line.Text));
            QCOMPARE(Child<QLabel>(*solution, "resultCaption[" + number + "]")->text(),
                     Text(line.Caption));
            QVERIFY(Text(line.Text).contains(separator));
        }
        // Each step that gives a result shows that result's text, after "=" where the text is
        // the value (task 6's 4000 hours) and "≐" where it is rounded (task 1's 0,9895).
        for (std::size_t s = 0; s < exercise.StepRows.size(); ++s) {
            const auto& result = exercise.StepRows[s].Worked.Result;
            if (!result) continue;
            const bool exact = ResultTextIsExact(exercise.Results[*result]);
            if (task == 1) QVERIFY(!exact);
            if (task == 6 && s == 2) QVERIFY(exact);
            auto* equals = Child<QLabel>(*solution, QStringLiteral("step[%1].equals").arg(s + 1));
            QCOMPARE(equals->text(), exact ? QStringLiteral("=") : QStringLiteral("≐"));
            QCOMPARE(equals->accessibleName(),
                     exact ? QStringLiteral("se rovná") : QStringLiteral("se rovná přibližně"));
            QCOMPARE(Child<QLabel>(*solution, QStringLiteral("step[%1].value").arg(s + 1))->text(),
                     Text(exercise.Results[*result].Text));
        }
        solution->close();
    }
};

QTEST_MAIN(TFeedbackTest)
#include "feedback_test.moc"
