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
#include <QTextDocument>
#include <QToolTip>
#include <memory>

#include "engine/answers/result_check.h"
#include "exercises/exercises.h"
#include "ui/look/look.h"
#include "ui/formulas/formula_view.h"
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

// What the message of result line `line` reads, its non-breaking spaces read as spaces.
QString MessageText(QWidget& window, int line) {
    return Child<QLabel>(window, QStringLiteral("resultMessage[%1]").arg(line))
        ->text()
        .replace(QChar(0xA0), QLatin1Char(' '));
}

// Every message, lead and formula shown stands whole inside the room of the messages, and
// that inside the window, where it covers none of the window's other controls.
void ExpectFeedbackInsideCoveringNothing(QWidget& window) {
    QWidget* room = Child(window, "resultMessages");
    QVERIFY(room->isVisible());
    QVERIFY2(window.rect().contains(room->geometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                            .arg(room->x())
                            .arg(room->y())
                            .arg(room->width())
                            .arg(room->height())
                            .arg(window.width())
                            .arg(window.height())));
    for (QWidget* part : room->findChildren<QWidget*>()) {
        if (!part->isVisible()) continue;
        QVERIFY2(room->rect().contains(part->geometry()), qPrintable(part->objectName()));
        // A label laid out shorter than its wrapped text would cut lines off.
        if (auto* label = qobject_cast<QLabel*>(part))
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                     qPrintable(label->objectName() + ": " + label->text()));
    }
    for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control == room || !control->isVisible()) continue;
        QVERIFY2(!room->geometry().intersects(control->geometry()),
                 qPrintable("the messages cover " + control->objectName()));
    }
}

}  // namespace

class TTypedResultsTest : public QObject {
    Q_OBJECT

    // Task 4, variant 148: T_S = 10 000 h and 82 %, λ = 0,00010000 1/h and t = 1984,51 h.
    std::unique_ptr<TExerciseWindow> Window;

private slots:
    void init() {
        Window = OpenVariant(4, 148);
        TickRightBoxes(*Window);
        Click(*Window, "checkButton");
    }
    void cleanup() { Window.reset(); }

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
        QVERIFY(!Child(*Window, "resultMessages")->isVisible());
        QCOMPARE(Child<QLabel>(*Window, "variantNumber")->text(), "varianta 148");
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
        QCOMPARE(solution->windowTitle(), "Postup řešení – Zadání 4, varianta 148");
        QStringList texts;
        for (const TFormulaView* formula : solution->findChildren<TFormulaView*>())
            texts << QString::fromStdString(formula->tex());
        const TExercise& exercise = Window->exercise();
        for (const TChoiceRow& row : exercise.StepRows)
            QVERIFY2(texts.contains(QString::fromStdString(row.Worked.Tex)),
                     qPrintable(texts.join(QStringLiteral(" | "))));
        QVERIFY2(!texts.join(QString()).contains(QStringLiteral("250\\,000")),
                 "the course's T_S in a variant's worked solution");
        QStringList labels;
        for (const QLabel* label : solution->findChildren<QLabel*>()) labels << label->text();
        QVERIFY2(labels.join(QStringLiteral(" | ")).contains(QStringLiteral("0,0001 [1/hodina]")),
                 qPrintable(labels.join(QStringLiteral(" | "))));
        // The graph's point is the variant's, for a screen reader too: 82 % survive 1984,51 h.
        const QString graph = Child(*solution, "graph[1]")->accessibleDescription();
        QVERIFY2(
            graph.contains(QStringLiteral("1984,51")) && graph.contains(QStringLiteral("0,82")),
            qPrintable(graph));
        QVERIFY2(!graph.contains(QStringLiteral("10 205")), qPrintable(graph));
        solution->close();
    }

    // What was not a try says why, keeps what was typed and counts nothing; a wrong value
    // counts and is marked. Each says it as the model does, led by its field's caption.
    void messages_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<TResultVerdict>("verdict");
        QTest::newRow("unreadable") << "abc" << TResultVerdict::Unreadable;
        QTest::newRow("too few digits") << "1980" << TResultVerdict::TooFewDigits;
        QTest::newRow("power of ten") << "19845,1" << TResultVerdict::Wrong;
        QTest::newRow("no known mistake") << "1500" << TResultVerdict::Wrong;
    }
    void messages() {
        QFETCH(QString, typed);
        QFETCH(TResultVerdict, verdict);
        Type(Field(*Window, 1), "0,0001000");
        Type(Field(*Window, 2), typed);
        Click(*Window, "checkButton");
        const bool counts = verdict == TResultVerdict::Wrong;
        QCOMPARE(Field(*Window, 2)->text(), typed);
        QCOMPARE(*Window->exercise().Typed[1].Verdict, verdict);
        QCOMPARE(Window->exercise().Checks, counts ? 2 : 1);
        QCOMPARE(Child<QLabel>(*Window, "resultNegativeMark[2]")->isVisible(), counts);
        QVERIFY(!Window->exercise().Solved());
        const TTypedResult& model = Window->exercise().Typed[1];
        QVERIFY(!model.Message.empty());
        QCOMPARE(MessageText(*Window, 2), "Doba bezporuchového provozu: " + Text(model.Message));
        QCOMPARE(Child<QLabel>(*Window, "resultMessage[2]")->accessibleName(),
                 "Doba bezporuchového provozu: " + Text(model.SpokenMessage));
        QVERIFY(Field(*Window, 2)->accessibleDescription().endsWith(Text(model.SpokenMessage)));
        // The accepted field has nothing to say.
        QVERIFY(!Child(*Window, "resultMessage[1]")->isVisible());
    }

    // A message reads as the learner types: the reader's example with its caret and minus,
    // not raised as rich text would raise them.
    void messagesArePlainText() {
        Type(Field(*Window, 1), "abc");
        Type(Field(*Window, 2), "2*3");
        Click(*Window, "checkButton");
        for (int line : {1, 2}) {
            auto* label = Child<QLabel>(*Window, QStringLiteral("resultMessage[%1]").arg(line));
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QVERIFY(label->isVisible());
            QVERIFY2(MessageText(*Window, line)
                         .endsWith(Text(Window->exercise().Typed[line - 1].Message)),
                     qPrintable(MessageText(*Window, line)));
        }
    }

    // The second wrong value brings the step's formula with the numbers put in, set by the
    // composer under a lead of its own, where it covers none of the window's controls; the
    // third offers the worked solution; a right value takes the formula away.
    void secondFailureShowsTheStepsFormula() {
        Type(Field(*Window, 1), "0,0001000");
        const char* const wrong[] = {"1500", "1600", "1700"};
        const std::string& stepTex = Window->exercise().StepRows[1].Worked.Tex;
        QLabel* lead = Child<QLabel>(*Window, "hintLead[2]");
        for (int failure = 1; failure <= 3; ++failure) {
            Type(Field(*Window, 2), wrong[failure - 1]);
            Click(*Window, "checkButton");
            auto* formula = Window->findChild<TFormulaView*>("hintFormula[2]");
            const bool hinted = failure >= 2;
            QCOMPARE(formula && formula->isVisible(), hinted);
            QCOMPARE(lead->isVisible(), hinted);
            QCOMPARE(Child(*Window, "solutionButton")->isVisible(), failure == 3);
            if (!hinted) continue;
            QCOMPARE(lead->text(), "Nápověda – vztah po dosazení čísel:");
            QCOMPARE(formula->tex(), stepTex);
            // Each on a line of its own: the message, the lead, the formula.
            const QWidget* message = Child(*Window, "resultMessage[2]");
            QVERIFY(lead->y() > message->geometry().bottom());
            QVERIFY(formula->y() > lead->geometry().bottom());
            // Said in words after the message, to the field.
            const QString words = formula->accessibleName();
            QVERIFY2(words.startsWith("t se rovná"), qPrintable(words));
            QVERIFY2(Field(*Window, 2)
                         ->accessibleDescription()
                         .endsWith(" Nápověda, vztah po dosazení čísel: " + words),
                     qPrintable(Field(*Window, 2)->accessibleDescription()));
        }
        Type(Field(*Window, 2), "1984,51");
        Click(*Window, "checkButton");
        QVERIFY(Window->exercise().Solved());
        auto* formula = Window->findChild<TFormulaView*>("hintFormula[2]");
        QVERIFY(!formula || !formula->isVisible());
        QVERIFY(!Child(*Window, "resultMessages")->isVisible());
    }

    // Every field that was not accepted says why, each in its own place, none hidden by
    // another's: wrong values beside wrong values and beside a request for more digits.
    void everyFieldSaysWhy_data() {
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("typed");
        // T_α = 1000 h, α = 0,95: λ = 5,129329e-5 1/h, T_S = 19495,73 h.
        QTest::newRow("two wrong") << 5 << 274 << QStringList{"5,129e-4", "18833"};
        // λ = 0,000025 1/h, t = 1000 h: R = 0,975310, f = 2,438275e-5 1/h, T_S = 40000 h.
        QTest::newRow("three wrong") << 6 << 70 << QStringList{"0,9653", "2,438e-4", "41357"};
        // T_α = 500 h, α = 0,9: λ = 2,107210e-4 1/h, T_S = 4745,611 h.
        QTest::newRow("more digits beside wrong") << 5 << 234 << QStringList{"2,11e-4", "5123,4"};
        QTest::newRow("unreadable beside wrong") << 5 << 234 << QStringList{"2,5·10-4", "5123,4"};
        // T_S from λ rounded to three digits, 0,14 % off: nearly, beside a wrong λ.
        QTest::newRow("nearly beside wrong") << 5 << 234 << QStringList{"3,107e-4", "4739"};
    }
    void everyFieldSaysWhy() {
        QFETCH(int, task);
        QFETCH(int, variant);
        QFETCH(QStringList, typed);
        auto window = OpenVariant(task, variant);
        TickRightBoxes(*window);
        Click(*window, "checkButton");
        for (int i = 0; i < typed.size(); ++i) Type(Field(*window, i + 1), typed[i]);
        Click(*window, "checkButton");
        const TExercise& exercise = window->exercise();
        QList<QRect> blocks;
        for (int i = 0; i < typed.size(); ++i) {
            const TTypedResult& model = exercise.Typed[static_cast<std::size_t>(i)];
            QVERIFY2(model.Verdict != TResultVerdict::Accepted, qPrintable(typed[i]));
            auto* label = Child<QLabel>(*window, QStringLiteral("resultMessage[%1]").arg(i + 1));
            QVERIFY2(label->isVisible(), qPrintable(typed[i]));
            QVERIFY2(MessageText(*window, i + 1).endsWith(": " + Text(model.Message)),
                     qPrintable(MessageText(*window, i + 1)));
            QVERIFY(MessageText(*window, i + 1)
                        .startsWith(Text(exercise.Results[i].Caption).remove('=').trimmed()));
            // Its field holds it for a screen reader, and only a wrong value is marked.
            const QString description = Field(*window, i + 1)->accessibleDescription();
            QVERIFY2(description.contains(Text(model.SpokenMessage)), qPrintable(description));
            for (const TTypedResult& other : exercise.Typed) {
                const QString said = Text(other.SpokenMessage);
                if (!Text(model.SpokenMessage).contains(said))
                    QVERIFY2(!description.contains(said), qPrintable(description));
            }
            QCOMPARE(
                Child(*window, QStringLiteral("resultNegativeMark[%1]").arg(i + 1))->isVisible(),
                model.Verdict == TResultVerdict::Wrong);
            blocks << label->geometry();
        }
        for (int i = 0; i < blocks.size(); ++i)
            for (int j = i + 1; j < blocks.size(); ++j)
                QVERIFY2(!blocks[i].intersects(blocks[j]), qPrintable(typed[i] + " " + typed[j]));
        ExpectFeedbackInsideCoveringNothing(*window);
    }

    // In every task, the message and the formula of its hint stand inside the window and
    // cover none of its controls, with every result wrong twice over.
    void resultFeedbackCoversNothing_data() {
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("variant");
        for (int task = 1; task <= 6; ++task)
            for (int variant : {1, 4711, 9999})
                QTest::addRow("task %d variant %d", task, variant) << task << variant;
    }
    void resultFeedbackCoversNothing() {
        QFETCH(int, task);
        QFETCH(int, variant);
        auto window = OpenVariant(task, variant);
        TickRightBoxes(*window);
        Click(*window, "checkButton");
        const std::size_t results = window->exercise().Results.size();
        // A value no mistake gives, then one a power of ten off, whose message is among the
        // longest: wrong in every task.
        for (double factor : {3.7, 10.0}) {
            for (std::size_t i = 0; i < results; ++i) {
                const double wrong = window->exercise().Results[i].Compute() * factor;
                Type(Field(*window, static_cast<int>(i + 1)),
                     QString::number(wrong, 'g', 6).replace('.', ','));
            }
            Click(*window, "checkButton");
        }
        for (std::size_t i = 1; i <= results; ++i) {
            auto* formula =
                window->findChild<TFormulaView*>(QStringLiteral("hintFormula[%1]").arg(i));
            QVERIFY(formula && formula->isVisible());
        }
        ExpectFeedbackInsideCoveringNothing(*window);
    }

    // The mouse reads a wrong result's message on its mark, as written; a screen reader its
    // words.
    void aWrongMarkExplainsItself() {
        Type(Field(*Window, 1), "0,001");
        Type(Field(*Window, 2), "19845,1");
        Click(*Window, "checkButton");
        QLabel* rateMark = Child<QLabel>(*Window, "resultNegativeMark[1]");
        QVERIFY(rateMark->isVisible());
        const TTypedResult& model = Window->exercise().Typed[0];
        QCOMPARE(rateMark->accessibleDescription(), Text(model.SpokenMessage));
        QHelpEvent rest(QEvent::ToolTip, QPoint(2, 2), rateMark->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(rateMark, &rest);
        QTextDocument tip;
        tip.setHtml(QToolTip::text());
        QCOMPARE(tip.toPlainText().trimmed().replace(QChar(0xA0), ' '), Text(model.Message));
        QToolTip::hideText();
    }

    // Stated once beside the results' heading, and to a screen reader in each field until
    // the field is judged.
    void precisionRuleIsStatedWithTheResults() {
        auto* rule = Child<QLabel>(*Window, "precisionRule");
        QVERIFY(rule->isVisible());
        QCOMPARE(rule->text(), Text(std::string(kPrecisionRule)));
        QCOMPARE(Field(*Window, 2)->accessibleDescription(), Text(std::string(kPrecisionRule)));
        QCOMPARE(VisibleLabelsReading(*Window, rule->text()).size(), 1);
        const QRect heading = Child(*Window, "resultsHeading")->geometry();
        QCOMPARE(rule->geometry().bottom(), heading.bottom());
        QVERIFY(rule->x() > heading.right());
        for (QWidget* control : Window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (control != rule && control->isVisible())
                QVERIFY2(!rule->geometry().intersects(control->geometry()),
                         qPrintable(control->objectName()));
        // Gone with the fields while a row is wrong.
        const TChoiceRow& row = Window->exercise().Row(0);
        QTest::mouseClick(Box(*Window, row.Cells[(row.Correct + 1) % kCellsPerRow].Box),
                          Qt::LeftButton);
        Click(*Window, "checkButton");
        QVERIFY(!rule->isVisible());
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
        auto program = CzechProgram();
        program->start();
        Click(program->mainWindow(), "practiceButton");
        TSelectionWindow& selection = program->selectionWindow();
        QTest::mouseClick(Child<QCheckBox>(selection, "newNumbersBox"), Qt::LeftButton);
        QTest::keyClicks(Child<QLineEdit>(selection, "variantField"), "148");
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
        QCOMPARE(Child<QLabel>(selection, "taskStatus[4]")->accessibleDescription(),
                 "s novými čísly vyřešeno 1×");
    }
};

QTEST_MAIN(TTypedResultsTest)

#include "typed_results_test.moc"
