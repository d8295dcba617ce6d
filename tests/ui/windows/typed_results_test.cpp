// A task with new numbers: the results typed into fields once the rows are right, checked by
// the button and by Enter, with the model's verdicts and messages mirrored.
#include <QApplication>
#include <QCheckBox>
#include <QEnterEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <memory>

#include "exercises/exercises.h"
#include "ui/pictures/formula_view.h"
#include "ui/windows/application.h"
#include "ui/windows/exercise_window.h"
#include "ui/windows/main_window.h"
#include "ui/windows/selection_window.h"
#include "window_probe.h"

using namespace drill;
using namespace drill::test;

namespace {

// Results are typed and shown with a decimal comma, whatever the machine's regional settings are.
const TNumberFormat kComma{","};

// Builds the window without the program around it; the caller owns it. A failed wait ends the run
// through qFatal, because QVERIFY returns without a value and cannot be used in a function that
// returns one.
std::unique_ptr<TExerciseWindow> OpenVariant(int task, int variant) {
    auto window = std::make_unique<TExerciseWindow>(MakeVariant(task, variant),
                                                    ExerciseLayout(task), [] { return kComma; });
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) qFatal("the variant's window never showed");
    return window;
}

// Solves the choice rows with real clicks. Correct is an index into the row's cells, and the cell
// names its box. Call it with nothing ticked, since a click on a ticked box clears it.
void TickRightBoxes(TExerciseWindow& window) {
    const TExercise& exercise = window.exercise();
    for (std::size_t r = 0; r < exercise.RowCount(); ++r) {
        const TChoiceRow& row = exercise.Row(r);
        QTest::mouseClick(Box(window, row.Cells[row.Correct].Box), Qt::LeftButton);
    }
}

// Lines count from 1, while the exercise's Results and StepRows count from 0: field 2 belongs to
// Results[1].
QLineEdit* Field(QWidget& window, int line) {
    return Child<QLineEdit>(window, QStringLiteral("resultField[%1]").arg(line));
}

// Replaces what the field holds, so it can be called again for another try. The text goes in key
// by key, as from a learner, and not through setText, which would not emit textEdited.
void Type(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

}  // namespace

// Every test starts where init leaves the window: the rows are right and checked, the result
// fields are open and empty, and one check is already counted. Tests that need another task or the
// whole program open their own beside it.
class TTypedResultsTest : public QObject {
    Q_OBJECT

    // Task 4, variant 1: λ = 0,00010000 1/h and t = 1984,51 h.
    std::unique_ptr<TExerciseWindow> Window;

    // Read from the accessible name and not from the label's text, because the name also carries
    // the hint's formula in words.
    QString HintText() { return Child<QLabel>(*Window, "hint")->accessibleName(); }

private slots:
    void init() {
        // The order matters: the fields are offered once a check finds the rows right. That check
        // is the first one counted, so a test's own first counted try brings Checks to 2.
        Window = OpenVariant(4, 1);
        TickRightBoxes(*Window);
        Click(*Window, "checkButton");
    }
    void cleanup() { Window.reset(); }

    // The check button stays on screen because the results still have to be checked, and the hint
    // line stays hidden because nothing has gone wrong yet.
    void rightRowsOfferEmptyFieldsWithTheFocusOnTheFirst() {
        QVERIFY(Field(*Window, 1)->isVisible());
        QVERIFY(Field(*Window, 2)->isVisible());
        QCOMPARE(Field(*Window, 1)->text(), "");
        QVERIFY(Field(*Window, 1)->hasFocus());
        QCOMPARE(Child<QLabel>(*Window, "resultUnit[2]")->text(), "[hodin]");
        // The program's own values stay hidden: the learner computes them.
        QVERIFY(!Child<QLabel>(*Window, "resultValue[1]")->isVisible());
        QVERIFY(Child(*Window, "checkButton")->isVisible());
        QVERIFY(!Child<QLabel>(*Window, "hint")->isVisible());
        QCOMPARE(Child<QLabel>(*Window, "variantNumber")->text(), "varianta 1");
    }

    // Neither value is typed exactly as the model writes it: the first has one zero fewer, the
    // second is rounded to 1984,5 and carries its unit. Both must still be accepted.
    void solvedByTypingAndEnter() {
        Type(Field(*Window, 1), "0,0001000");
        Type(Field(*Window, 2), "1984,5 h");
        QTest::keyClick(Field(*Window, 2), Qt::Key_Return);
        QVERIFY(Window->exercise().Solved());
        // One check from init and one from the Enter key.
        QCOMPARE(Window->exercise().Checks, 2);
        // The solved rows show the same word, so the names are narrowed to those of the results
        // before counting.
        QCOMPARE(VisibleLabelsReading(*Window, "SPRÁVNĚ").filter("result").size(), 2);
        QVERIFY(!Child(*Window, "checkButton")->isVisible());
        QCOMPARE(Field(*Window, 2)->accessibleDescription(), "SPRÁVNĚ");
        QVERIFY(Child(*Window, "solutionButton")->isVisible());
    }

    // The worked solution of a variant is the variant's: its formulas hold the variant's
    // numbers, and its values are the variant's results.
    void workedSolutionShowsTheVariantsNumbers() {
        QWidget* solution = Window->openWorkedSolution();
        QVERIFY(QTest::qWaitForWindowExposed(solution));
        QCOMPARE(solution->windowTitle(), "Postup řešení – Zadání 4, varianta 1");
        QStringList texts;
        for (const TFormulaView* formula : solution->findChildren<TFormulaView*>())
            texts << QString::fromStdString(formula->tex());
        const TExercise& exercise = Window->exercise();
        // Each step's formula must appear whole, exactly as the exercise holds it, so a formula
        // built from other numbers fails.
        for (const TChoiceRow& row : exercise.StepRows)
            QVERIFY2(texts.contains(QString::fromStdString(row.Worked.Tex)),
                     qPrintable(texts.join(QStringLiteral(" | "))));
        // The doubled backslash stands for one, so this looks for the number as TeX writes it,
        // with a thin space between the thousands.
        QVERIFY2(!texts.join(QString()).contains(QStringLiteral("250\\,000")),
                 "the course's T_S in a variant's worked solution");
        QStringList labels;
        for (const QLabel* label : solution->findChildren<QLabel*>()) labels << label->text();
        QVERIFY2(labels.join(QStringLiteral(" | ")).contains(QStringLiteral("0,00010000")),
                 qPrintable(labels.join(QStringLiteral(" | "))));
        // The graph's point is the variant's, for a screen reader too: 82 % survive 1984,51 h.
        const QString graph = Child(*solution, "graph[1]")->accessibleDescription();
        // With λ·t = 0,00010000 · 1984,51 = 0,198451, e to the power of −0,198451 is about 0,82.
        // The description has to give both coordinates of that point.
        QVERIFY2(
            graph.contains(QStringLiteral("1984,51")) && graph.contains(QStringLiteral("0,82")),
            qPrintable(graph));
        QVERIFY2(!graph.contains(QStringLiteral("10 205")), qPrintable(graph));
        solution->close();
    }

    // What was not a try says why, keeps what was typed and counts nothing; a wrong value
    // counts, is marked and named.
    void messages_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("counts");
        // No number can be read from this, so it is not a try.
        QTest::newRow("unreadable")
            << "abc"
            << "Zadaný text není číslo. Zadejte číslo, např. 1250,5." << false;
        // 1984,51 rounded to three digits is 1980, so the answer is called too coarse and not
        // wrong.
        QTest::newRow("too few digits")
            << "1980"
            << "Uveďte výsledek přesněji, alespoň na 4 platné číslice." << false;
        // Ten times 1984,51, hence the message about powers of ten.
        QTest::newRow("power of ten")
            << "19845,1"
            << "Výsledek se liší o řád – zkontrolujte mocniny deseti a jednotky." << true;
        // Neither a rounding of 1984,51 nor a power of ten away from it, so the general message is
        // left. It ends in zeros like 1980 but still counts as a try.
        QTest::newRow("no known mistake") << "1500"
                                          << "Výsledek nesouhlasí." << true;
    }
    void messages() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(bool, counts);
        // The first result is right, so the hint line has just the second to speak of.
        Type(Field(*Window, 1), "0,0001000");
        Type(Field(*Window, 2), typed);
        Click(*Window, "checkButton");
        QCOMPARE(Field(*Window, 2)->text(), typed);
        // Init's check is the first, so a refused entry leaves the count at 1 and a wrong value
        // raises it to 2.
        QCOMPARE(Window->exercise().Checks, counts ? 2 : 1);
        QCOMPARE(HintText(), "Doba bezporuchového provozu: " + message);
        QVERIFY(Child<QLabel>(*Window, "hint")->isVisible());
        QVERIFY(Field(*Window, 2)->accessibleDescription().endsWith(message));
        // The negative mark goes with a counted try: an entry that was refused gets the message
        // but no mark.
        QCOMPARE(Child<QLabel>(*Window, "resultNegativeMark[2]")->isVisible(), counts);
        QVERIFY(!Window->exercise().Solved());
        // Nothing of the message covers the fields or their marks.
        const QRect hint = Child<QLabel>(*Window, "hint")->geometry();
        for (const char* name : {"resultField[2]", "resultUnit[2]", "resultNegativeMark[2]"})
            QVERIFY2(!hint.intersects(Child(*Window, name)->geometry()), name);
    }

    // The second wrong value brings the step's formula with the numbers put in, set by the
    // composer under the message, where it covers none of the window's controls; the third
    // offers the worked solution; a right value takes the formula away.
    void secondFailureShowsTheStepsFormula() {
        Type(Field(*Window, 1), "0,0001000");
        const char* const wrong[] = {"1500", "1600", "1700"};
        // StepRows counts from 0, so index 1 is the step behind result 2 and hintFormula[2].
        const std::string& stepTex = Window->exercise().StepRows[1].Worked.Tex;
        for (int failure = 1; failure <= 3; ++failure) {
            Type(Field(*Window, 2), wrong[failure - 1]);
            Click(*Window, "checkButton");
            // Looked up with findChild and tested for null, because the formula need not exist
            // before the second failure.
            auto* formula = Window->findChild<TFormulaView*>("hintFormula[2]");
            const bool hinted = failure >= 2;
            // Failure 1 brings the message alone, failure 2 adds the formula, and failure 3 adds
            // the button for the worked solution while the formula stays.
            QCOMPARE(formula && formula->isVisible(), hinted);
            QCOMPARE(HintText().contains("Nápověda: po dosazení čísel je"), hinted);
            QCOMPARE(Child(*Window, "solutionButton")->isVisible(), failure == 3);
            if (!hinted) continue;
            QCOMPARE(formula->tex(), stepTex);
            // Said in words after the message, to the hint line and to the field alike.
            const QString words = formula->accessibleName();
            QVERIFY2(words.startsWith("t se rovná"), qPrintable(words));
            QVERIFY2(HintText().endsWith("Nápověda: po dosazení čísel je " + words),
                     qPrintable(HintText()));
            QVERIFY(Field(*Window, 2)->accessibleDescription().endsWith(words));
            QVERIFY(Window->rect().contains(formula->geometry()));
            for (QWidget* control : Window->findChildren<QWidget*>()) {
                // The hint line is left out because the formula is set inside its area, under the
                // text.
                if (control == formula || !control->isVisible() || control->objectName() == "hint")
                    continue;
                // findChildren also returns nested widgets, whose geometry is relative to their
                // own parent. Only direct children of the window share the formula's coordinates.
                if (control->parentWidget() != Window.get()) continue;
                QVERIFY2(!formula->geometry().intersects(control->geometry()),
                         qPrintable(control->objectName()));
            }
        }
        Type(Field(*Window, 2), "1984,51");
        Click(*Window, "checkButton");
        QVERIFY(Window->exercise().Solved());
        auto* formula = Window->findChild<TFormulaView*>("hintFormula[2]");
        // Removing the formula and hiding it are both accepted.
        QVERIFY(!formula || !formula->isVisible());
    }

    // In every task the message and the formula of its hint stand inside the window and
    // cover none of its controls, whichever result they speak of.
    void resultFeedbackCoversNothing_data() {
        QTest::addColumn<int>("task");
        for (int task = 1; task <= 6; ++task)
            QTest::newRow(qPrintable(QString::number(task))) << task;
    }
    // Brings every result of a task to its second failure, then visits the fields one by one and
    // measures the message and formula shown for each.
    void resultFeedbackCoversNothing() {
        QFETCH(int, task);
        auto window = OpenVariant(task, 4711);
        TickRightBoxes(*window);
        Click(*window, "checkButton");
        const std::size_t results = window->exercise().Results.size();
        // Two rounds of wrong values, because a result's formula comes with its second failure.
        // Every field is filled before each check, so all results fail together.
        for (const char* typed : {"12345", "23456"}) {
            for (std::size_t i = 1; i <= results; ++i)
                Type(Field(*window, static_cast<int>(i)), typed);
            Click(*window, "checkButton");
        }
        for (std::size_t i = 1; i <= results; ++i) {
            // Focus in a field makes the hint line speak of that result. Pending events are
            // handled before measuring, so the positions read are the settled ones.
            Field(*window, static_cast<int>(i))->setFocus();
            QApplication::processEvents();
            QWidget* hint = Child(*window, "hint");
            auto* formula =
                window->findChild<TFormulaView*>(QStringLiteral("hintFormula[%1]").arg(i));
            QVERIFY(hint->isVisible());
            QVERIFY(formula && formula->isVisible());
            // Under the text of the message, as the label lays it out.
            const auto* label = static_cast<QLabel*>(hint);
            // The label's own rectangle reaches down over the formula, so its bottom edge says
            // nothing here. heightForWidth gives the height of the wrapped text, and the formula
            // must start at or below that.
            QVERIFY2(formula->y() >= hint->y() + label->heightForWidth(hint->width()),
                     qPrintable(label->text()));
            // The cast gives both list entries the same type, which a braced list in a range-for
            // needs.
            for (QWidget* feedback : {hint, static_cast<QWidget*>(formula)}) {
                QVERIFY2(window->rect().contains(feedback->geometry()),
                         qPrintable(QStringLiteral("%1 %2,%3 %4x%5 in %6x%7")
                                        .arg(feedback->objectName())
                                        .arg(feedback->x())
                                        .arg(feedback->y())
                                        .arg(feedback->width())
                                        .arg(feedback->height())
                                        .arg(window->width())
                                        .arg(window->height())));
                for (QWidget* control : window->findChildren<QWidget*>()) {
                    // The message and the formula share an area by design, so neither is measured
                    // against the other.
                    if (control == hint || control == formula || !control->isVisible()) continue;
                    if (control->parentWidget() != window.get()) continue;
                    QVERIFY2(
                        !feedback->geometry().intersects(control->geometry()),
                        qPrintable(feedback->objectName() + " covers " + control->objectName()));
                }
            }
        }
    }

    // With two results wrong, the one pointed at or typed into last says why on the line.
    void pointingAtAResultsMarkPicksIt() {
        // Both values are ten times the right ones, 0,00010000 and 1984,51, so both results get
        // the same message and only the caption in front tells them apart. The second is typed
        // last, so the line starts with it.
        Type(Field(*Window, 1), "0,001");
        Type(Field(*Window, 2), "19845,1");
        Click(*Window, "checkButton");
        QVERIFY(HintText().startsWith("Doba bezporuchového provozu: "));
        QLabel* rateMark = Child<QLabel>(*Window, "resultNegativeMark[1]");
        QVERIFY(rateMark->isVisible());
        // The event is sent straight to the mark, so the test does not depend on where the real
        // mouse pointer is.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(rateMark, &enter);
        QVERIFY2(HintText().startsWith("Intenzita poruch: "), qPrintable(HintText()));
        QCOMPARE(rateMark->accessibleDescription(),
                 "Výsledek se liší o řád – zkontrolujte mocniny deseti a jednotky.");
        // Its tooltip says the same, made when the mouse rests on the mark.
        QHelpEvent rest(QEvent::ToolTip, QPoint(2, 2), rateMark->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(rateMark, &rest);
        QVERIFY2(QToolTip::text().contains("mocniny deseti"), qPrintable(QToolTip::text()));
        // The tooltip belongs to the whole application and would otherwise stay on into the next
        // test.
        QToolTip::hideText();
    }

    // A screen reader gets the unit in words, not as the bracketed label beside the field. Task 1
    // covers a result without a unit, which is said as well.
    void accessibleNamesSayCaptionAndUnit() {
        QCOMPARE(Field(*Window, 1)->accessibleName(), "Intenzita poruch, za hodinu");
        QCOMPARE(Field(*Window, 2)->accessibleName(), "Doba bezporuchového provozu, v hodinách");
        auto task1 = OpenVariant(1, 4711);
        TickRightBoxes(*task1);
        Click(*task1, "checkButton");
        QCOMPARE(Field(*task1, 1)->accessibleName(),
                 "Pravděpodobnost bezporuchového provozu, bez jednotky");
    }

    // Starts at the last box of the last row, the end of the rows' part of the tab order, and
    // follows the focus one Tab at a time.
    void tabGoesFromTheRowsToTheFieldsToTheButtons() {
        const TExercise& exercise = Window->exercise();
        QCheckBox* lastBox = Box(*Window, exercise.StepRows.back().Cells.back().Box);
        lastBox->setFocus();
        QTest::keyClick(lastBox, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Field(*Window, 1));
        QTest::keyClick(Field(*Window, 1), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Field(*Window, 2));
        QTest::keyClick(Field(*Window, 2), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), "checkButton");
    }

    // In the whole program: a variant solved by typing counts apart from the course's task.
    void variantSolveIsCountedApart() {
        // Goes through the selection window as a learner would, since the count is kept outside
        // the exercise window.
        auto program = CzechProgram();
        program->start();
        Click(program->mainWindow(), "practiceButton");
        TSelectionWindow& selection = program->selectionWindow();
        // New numbers are switched on and the variant chosen before the task is opened. It is
        // variant 1 of task 4 again, so the values that solve the fixture's window solve this one.
        QTest::mouseClick(Child<QCheckBox>(selection, "newNumbersBox"), Qt::LeftButton);
        QTest::keyClicks(Child<QLineEdit>(selection, "variantField"), "1");
        Click(selection, "taskChoice[4]");
        Click(selection, "openTaskButton");
        TExerciseWindow& window = program->exerciseWindow(4);
        TickRightBoxes(window);
        Click(window, "checkButton");
        Type(Field(window, 1), "0,0001000");
        Type(Field(window, 2), "1984,51");
        Click(window, "checkButton");
        QVERIFY(window.exercise().Solved());
        Click(window, "backToSelectionButton");
        // The whole description is compared, so a mention of the course's own task as solved would
        // fail here.
        QCOMPARE(Child<QLabel>(selection, "taskStatus[4]")->accessibleDescription(),
                 "s novými čísly vyřešeno 1×");
    }
};

QTEST_MAIN(TTypedResultsTest)

#include "typed_results_test.moc"
