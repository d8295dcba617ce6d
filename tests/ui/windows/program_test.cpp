// The program as a learner uses it: start, navigation, the tasks worked by clicks, the ways
// out of every window, and the decimal separator following the regional settings.
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <clocale>
#include <cstdlib>
#include <memory>

#include "exercises/exercises.h"
#include "support/task_answers.h"
#include "ui/windows/application.h"
#include "ui/windows/exercise_window.h"
#include "ui/windows/main_window.h"
#include "ui/windows/selection_window.h"
#include "window_probe.h"

using namespace drill;
using namespace drill::test;

namespace {

// Drives a TDrillProgram through its own windows with simulated mouse and key input, then checks
// which windows are visible, what their widgets show and what the task behind them holds. init()
// builds and starts a new program before each test, with regional settings read from a member, so
// a test can switch the locale while the program runs. The helpers open tasks, tick boxes and ask
// for variants through the learner's own controls, and widgets are found by object name. A
// function ending in _data supplies the rows for its namesake. Two tests depend on environment
// variables and skip themselves without them.
const QLocale kCzech(QLocale::Czech, QLocale::Czechia);
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

using TBoxes = QList<int>;

}  // namespace

// Qt Test runs the private slots as tests and calls init() and cleanup() around each data row, not
// just around each function. So no row sees ticks, a variant or a chosen task left by another.
// What stands above the slots is helpers, which are not run by themselves.
class TProgramTest : public QObject {
    Q_OBJECT

    QLocale Settings = kCzech;  // what the regional settings say in each test
    // Declared after Settings and so destroyed before it, because the program holds a callback
    // that reads Settings.
    std::unique_ptr<TDrillProgram> Program;

    // These three ask the current Program on each call. A reference taken from them stays good
    // while that program lives, also when its window is hidden and shown again, but not past a
    // reset of Program.
    QWidget& MainWindow() { return Program->mainWindow(); }
    QWidget& SelectionWindow() { return Program->selectionWindow(); }
    TExerciseWindow& Window(int task) { return Program->exerciseWindow(task); }

    // From the main window through the selection, by mouse, as a learner opens a task.
    void OpenTask(int task) {
        // Skipped when the selection is already on screen, so OpenTask works from either window.
        // From within a task window it needs a back button clicked first.
        if (MainWindow().isVisible()) Click(MainWindow(), "practiceButton");
        Click(SelectionWindow(), QStringLiteral("taskChoice[%1]").arg(task));
        Click(SelectionWindow(), "openTaskButton");
    }

    // Clicks the boxes one after another in the order given. Order matters when two of them share
    // a row, since a later tick there takes the earlier one away.
    void Tick(int task, const TBoxes& boxes) {
        for (int box : boxes) ClickBoxes(Window(task), {box});
    }

    // A failed QVERIFY returns from this helper alone: the calling test is marked as failed but
    // runs on to its next line.
    void VerifyFresh(int task) {
        QWidget& window = Window(task);
        for (QCheckBox* box : window.findChildren<QCheckBox*>())
            QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
        // Marks may exist as hidden labels in a fresh window; what counts is that none of them
        // shows.
        QVERIFY(VisibleLabelsReading(window, "ŠPATNĚ").isEmpty());
        QVERIFY(VisibleLabelsReading(window, "SPRÁVNĚ").isEmpty());
        QVERIFY(VisibleLabelsReading(window, "Výsledky").isEmpty());
        // The button disappears once a task is solved, so seeing it tells a fresh task from one
        // that kept its solved state.
        QVERIFY(Child(window, "checkButton")->isVisible());
    }

    // "Nová čísla" on, and `typed` in "Číslo varianty".
    void AskForVariant(const QString& typed) {
        if (MainWindow().isVisible()) Click(MainWindow(), "practiceButton");
        auto* newNumbers = Child<QCheckBox>(SelectionWindow(), "newNumbersBox");
        // A click toggles the box, so a second call within one test must leave it alone or it
        // would turn the option off and hide the field.
        if (!newNumbers->isChecked()) QTest::mouseClick(newNumbers, Qt::LeftButton);
        auto* field = Child<QLineEdit>(SelectionWindow(), "variantField");
        // Typed keys are added to the text already there, so without this a second call would run
        // its number together with the first.
        field->clear();
        QTest::keyClicks(field, typed);
    }

private slots:
    void init() {
        // The test object outlives the single test, and localeChangeReachesTheNextCheckOnly leaves
        // English here. Set before the program starts, so that its first look already finds Czech.
        Settings = kCzech;
        // The callback captures this, not a copy of the locale, so assigning Settings later
        // changes what the program gets the next time it asks.
        Program = std::make_unique<TDrillProgram>([this] { return Settings; });
        Program->start();
    }
    void cleanup() { Program.reset(); }

    void taskTextMenuIsCzech() {
        // Must come before the menu is made, because the menu takes its translated texts when it
        // is created.
        LoadCzechQtTexts(*qApp);
        auto* memo = Child<QPlainTextEdit>(Window(1), "taskText");
        // createStandardContextMenu() hands the menu over to the caller, who has to delete it.
        std::unique_ptr<QMenu> menu(memo->createStandardContextMenu());
        QStringList texts;
        // Qt may append the shortcut to an action's text after a tab, so "&Kopírovat\tCtrl+C" is
        // cut to "&Kopírovat". The ampersand that marks the access key stays in the compared text.
        for (QAction* action : menu->actions()) texts << action->text().section('\t', 0, 0);
        QVERIFY2(texts.contains("&Kopírovat"), qPrintable(texts.join(" | ")));
    }

    // A run under a locale the machine lacks would quietly test "C" instead.
    void cLibraryRunsUnderTheEnvironmentsLocale() {
        const char* wanted = std::getenv("LC_ALL");
        if (!wanted) QSKIP("runs under LC_ALL set by its CTest entry");
        // A null locale only asks for the name in force and changes nothing. If setting the
        // environment's locale failed at start, the name is still "C" and differs from the wanted
        // one.
        QCOMPARE(QByteArray(std::setlocale(LC_NUMERIC, nullptr)), QByteArray(wanted));
    }

    // The variant asked for is opened, with its number beside the heading; an empty field draws
    // one; anything else is refused as typed and nothing opens.
    void variantNumberField_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("variant");  // 0: refused, -1: drawn
        QTest::newRow("asked for") << "4711" << 4711;
        QTest::newRow("first") << "1" << 1;
        QTest::newRow("last") << "9999" << 9999;
        QTest::newRow("blanks around") << " 42 " << 42;
        QTest::newRow("empty draws") << "" << -1;
        // 0 and 10000 lie just outside the range whose ends, 1 and 9999, are accepted above, so a
        // bound moved by one in either direction fails a row.
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("above the last") << "10000" << 0;
        QTest::newRow("negative") << "-5" << 0;
        QTest::newRow("decimal") << "4,5" << 0;
        QTest::newRow("letters") << "12a" << 0;
    }
    void variantNumberField() {
        QFETCH(QString, typed);
        QFETCH(int, variant);
        AskForVariant(typed);
        Click(SelectionWindow(), "taskChoice[4]");
        Click(SelectionWindow(), "openTaskButton");
        auto* notice = Child<QLabel>(SelectionWindow(), "notice");
        if (variant == 0) {
            QCOMPARE(VisibleWindows(), QStringList{"selectionWindow"});
            // The refused text must stay in the field as typed, neither cleared nor trimmed to
            // something valid.
            QCOMPARE(Child<QLineEdit>(SelectionWindow(), "variantField")->text(), typed);
            const QString why =
                "Číslo varianty musí být celé číslo od 1 do 9999, nebo pole nechte prázdné.";
            QVERIFY(notice->isVisible());
            // The same sentence hangs on the notice and on the field, so a screen reader can give
            // the reason at the field that has to be corrected.
            QCOMPARE(notice->accessibleDescription(), why);
            QCOMPARE(Child<QLineEdit>(SelectionWindow(), "variantField")->accessibleDescription(),
                     why);
            // Corrected, it opens, and the complaint is gone.
            AskForVariant("7");
            // Retyping alone takes the notice away; the open button has not been clicked again
            // yet.
            QVERIFY(!notice->isVisible());
            Click(SelectionWindow(), "openTaskButton");
            // From here a refused row goes through the same checks as an accepted one, with the
            // corrected number as its expected variant.
            variant = 7;
        }
        QCOMPARE(VisibleWindows(), QStringList{"exerciseWindow[4]"});
        const TExercise& exercise = Window(4).exercise();
        // A drawn number cannot be known beforehand, so its range is checked and it then becomes
        // the expected value. The heading and the text below are still compared against it.
        if (variant < 0) {
            QVERIFY(exercise.Variant >= kFirstVariant && exercise.Variant <= kLastVariant);
            variant = exercise.Variant;
        }
        QCOMPARE(exercise.Variant, variant);
        QCOMPARE(Child<QLabel>(Window(4), "variantNumber")->text(),
                 QStringLiteral("varianta %1").arg(variant));
        // A variant made separately from the same task and number must give the same first line,
        // so the number alone determines the text and asking for it again brings the same task
        // back.
        QCOMPARE(Child<QPlainTextEdit>(Window(4), "taskText")->toPlainText().split('\n').first(),
                 QString::fromStdString(MakeVariant(4, variant).TaskText.front()));
    }

    // The next variant of a task opens in the window of the last, which takes its numbers: it
    // reads, says and draws exactly as a window made for that variant alone, and is fresh.
    void nextVariantTakesTheWindowOfTheLast() {
        AskForVariant("12");
        Click(SelectionWindow(), "taskChoice[2]");
        Click(SelectionWindow(), "openTaskButton");
        TExerciseWindow* first = &Window(2);
        Click(*first, "checkButton");  // counted and marked, then left
        Click(*first, "backToSelectionButton");
        AskForVariant("4711");
        // Task 2 is still chosen from the first opening, so no choice is clicked here.
        Click(SelectionWindow(), "openTaskButton");
        TExerciseWindow& reused = Window(2);
        // Comparing addresses shows that the window was reused, not replaced by another with the
        // same name. Pointers to its widgets held by other tests rely on that.
        QCOMPARE(&reused, first);
        QCOMPARE(reused.exercise().Variant, 4711);
        // The check made on variant 12 must leave no mark or tick behind in variant 4711.
        VerifyFresh(2);

        // The reference window is built directly, without the program, so its number format is
        // given by hand. The comma matches the Czech settings from init().
        TExerciseWindow alone(MakeVariant(2, 4711), ExerciseLayout(2),
                              [] { return TNumberFormat{","}; });
        alone.move(reused.pos());
        alone.show();
        // isVisible() is false for every label until the window is shown, and geometry() is
        // settled only by the layout, so neither can be compared earlier.
        QVERIFY(QTest::qWaitForWindowExposed(&alone));
        for (QLabel* label : alone.findChildren<QLabel*>()) {
            // Twins are paired by object name. The temporary byte array lives until the end of the
            // full expression, so the pointer passed on is valid for the whole call.
            auto* twin = Child<QLabel>(reused, label->objectName().toLatin1().constData());
            QCOMPARE(twin->isVisible(), label->isVisible());
            // A label hidden in both windows may hold any text, since the learner does not see it;
            // only its being hidden has to agree.
            if (!label->isVisible()) continue;
            QCOMPARE(twin->text(), label->text());
            QCOMPARE(twin->accessibleName(), label->accessibleName());
            QCOMPARE(twin->geometry(), label->geometry());
        }
        QCOMPARE(Child<QPlainTextEdit>(reused, "taskText")->toPlainText(),
                 Child<QPlainTextEdit>(alone, "taskText")->toPlainText());
        // Equal plain text can still differ in fonts, formats or wrapping, so the two memos are
        // compared as pictures too.
        QVERIFY(Child(reused, "taskText")->grab().toImage() ==
                Child(alone, "taskText")->grab().toImage());
        alone.hide();
    }

    // "Nová čísla" off again, the task is the course's own once more, drawn pixel for pixel as
    // before the option was first turned on; its field is hidden.
    void newNumbersOffGivesTheCoursesTask() {
        Click(MainWindow(), "practiceButton");
        Click(SelectionWindow(), "taskChoice[1]");
        Click(SelectionWindow(), "openTaskButton");
        // Taken right after opening, like the grab it is compared with at the end, because a tick
        // or a moved focus would change the picture.
        const QImage before = Window(1).grab().toImage();
        Click(Window(1), "backToSelectionButton");
        AskForVariant("12");
        Click(SelectionWindow(), "taskChoice[1]");
        Click(SelectionWindow(), "openTaskButton");
        QCOMPARE(Window(1).exercise().Variant, 12);
        Click(Window(1), "backToSelectionButton");
        // AskForVariant left the option on, so one click turns it off.
        QTest::mouseClick(Child<QCheckBox>(SelectionWindow(), "newNumbersBox"), Qt::LeftButton);
        QVERIFY(!Child<QLineEdit>(SelectionWindow(), "variantField")->isVisible());
        Click(SelectionWindow(), "openTaskButton");
        // Variant 0 marks the course's own task; the numbered variants start at 1.
        QCOMPARE(Window(1).exercise().Variant, 0);
        // Uses findChild because the label must be absent altogether here, not merely hidden.
        QVERIFY(!Window(1).findChild<QLabel*>("variantNumber"));
        VerifyFresh(1);
        QVERIFY(Window(1).grab().toImage() == before);
    }

    // With "Nová čísla" on, the texts keep the course's numbers and say, to the eye and to a
    // screen reader, that the opened task will have others.
    void newNumbersSayTheTextsNumbersAreSamples() {
        Click(MainWindow(), "practiceButton");
        auto* note = Child<QLabel>(SelectionWindow(), "sampleNumbersNote");
        auto* text = Child<QPlainTextEdit>(SelectionWindow(), "taskText[2]");
        const QString course = text->toPlainText();
        QVERIFY(!note->isVisible());
        QCOMPARE(text->accessibleDescription(), QString());
        auto* newNumbers = Child<QCheckBox>(SelectionWindow(), "newNumbersBox");
        QTest::mouseClick(newNumbers, Qt::LeftButton);
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), "Čísla v zadáních jsou jen ukázková – otevřené zadání dostane nová.");
        QCOMPARE(text->accessibleDescription(), note->text());
        // Only the note and the description announce the new numbers; the text itself must not
        // change with the option.
        QCOMPARE(text->toPlainText(), course);
        // Switching off must clear the description as well as hide the note, or a screen reader
        // would go on announcing new numbers.
        QTest::mouseClick(newNumbers, Qt::LeftButton);
        QVERIFY(!note->isVisible());
        QCOMPARE(text->accessibleDescription(), QString());
    }

    // The selection window breaks the texts of tasks 1 and 2 its own way.
    void selectionTexts_data() {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("text");
        // Each \n is a line break the memo must contain, and the blank before it counts as well.
        // Neighbouring literals without \n join into one line.
        QTest::newRow("task 1")
            << "taskText[1]"
            << "Stanovte požadavek na ukazatel prvků sériového systému se stejnými "
               "spolehlivostními vlastnostmi, je-li požadována \n"
               "pravděpodobnost bezporuchového provozu technologického systému rovna hodnotě 0,9 "
               "v případě, že počet prvků tohoto \n"
               "systému je 10.";
        QTest::newRow("task 2")
            << "taskText[2]"
            << "Určete spolehlivostní ukazatele bezporuchovosti – pravděpodobnost bezporuchového "
               "provozu jednotky řídicího systému pro čas \n"
               "1000 hodin, která je závislá na spolehlivosti 30 ks obvodů typu TS1 s "
               "intenzitami poruch 10⁻⁶ h⁻¹ a 100 ks obvodů typu TS2 s \n"
               "intenzitami poruch 10⁻⁷ h⁻¹. Předpokládá se platnost exponenciálního zákona pro "
               "všechny prvky systému. Řídicí jednotka je \n"
               "navržena tak, že k plnění požadované funkce je nezbytný bezporuchový provoz "
               "všech uvedených obvodů. Poruchovost \n"
               "ostatních prvků neuvažujeme.";
    }
    void selectionTexts() {
        QFETCH(QString, memo);
        QFETCH(QString, text);
        QCOMPARE(Child<QPlainTextEdit>(SelectionWindow(), memo)->toPlainText(), text);
    }

    // A task's text cannot be damaged: select all and Delete, typing, cutting change nothing,
    // while selecting and copying still work.
    void taskTextsStayAsWritten_data() {
        QTest::addColumn<int>("task");  // 0: the selection window
        QTest::addColumn<QString>("memo");
        QTest::newRow("task 1 window") << 1 << "taskText";
        QTest::newRow("task 2 window") << 2 << "taskText";
        QTest::newRow("selection, task 1") << 0 << "taskText[1]";
        QTest::newRow("selection, task 2") << 0 << "taskText[2]";
    }
    void taskTextsStayAsWritten() {
        QFETCH(int, task);
        QFETCH(QString, memo);
        Click(MainWindow(), "practiceButton");
        // The selection is already open by now, so OpenTask skips its first click and goes
        // straight to the choice.
        if (task) OpenTask(task);
        QWidget& window = task ? Window(task) : SelectionWindow();
        auto* text = Child<QPlainTextEdit>(window, memo);
        const QString written = text->toPlainText();
        QVERIFY(!written.isEmpty());

        text->setFocus();
        QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
        // Only the lengths are compared, because selectedText() returns line breaks as the
        // paragraph separator U+2029 and not as \n. Each break is one character either way, so
        // equal lengths mean that all of the text is selected.
        QCOMPARE(text->textCursor().selectedText().size(), written.size());
        QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), written);
        // Everything is still selected, so in an editable memo this key, the cut or the typing
        // would each wipe out the text.
        QTest::keyClick(text, Qt::Key_Delete);
        QTest::keyClick(text, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClicks(text, "abc");
        QCOMPARE(text->toPlainText(), written);

        // And as it is shown again after going back and opening it anew.
        Click(window, task ? "backToSelectionButton" : "backToMainButton");
        if (task)
            OpenTask(task);
        else
            Click(MainWindow(), "practiceButton");
        // The window reference taken above is used again, as going back hides the window without
        // destroying it.
        QCOMPARE(Child<QPlainTextEdit>(window, memo)->toPlainText(), written);
    }

    // The first Enter opens the tasks: nobody starts the program to end it.
    void startShowsTheMainWindowWithPractiseFocused() {
        QCOMPARE(VisibleWindows(), QStringList{"mainWindow"});
        QCOMPARE(MainWindow().windowTitle(), "Sériové systémy");
        QCOMPARE(MainWindow().focusWidget(), Child(MainWindow(), "practiceButton"));
        QVERIFY(Child<QPushButton>(MainWindow(), "practiceButton")->isDefault());
        QCOMPARE(QString::fromStdString(Program->numberFormat().DecimalSeparator), ",");
    }

    void typicalUse() {
        Click(MainWindow(), "practiceButton");
        QCOMPARE(VisibleWindows(), QStringList{"selectionWindow"});
        OpenTask(1);
        QCOMPARE(VisibleWindows(), QStringList{"exerciseWindow[1]"});
        VerifyFresh(1);

        // One tick in each of the task's three rows, all of them right. That is why the check
        // below finds exactly three marks: one on the step row and two on the value rows.
        Tick(1, {5, 8, 19});
        Click(Window(1), "checkButton");
        QCOMPARE(VisibleLabelsReading(Window(1), "SPRÁVNĚ"),
                 (QStringList{"stepRow[1].positiveMark", "valueRow[1].positiveMark",
                              "valueRow[2].positiveMark"}));
        QVERIFY(Child(Window(1), "resultsHeading")->isVisible());
        QVERIFY(Child(Window(1), "resultCaption[1]")->isVisible());
        QCOMPARE(Child<QLabel>(Window(1), "resultValue[1]")->text(), "0,9895 [1]");
        QVERIFY(Child(Window(1), "resultValue[1]")->isVisible());
        // Nothing is left to check once all rows are right.
        QVERIFY(!Child(Window(1), "checkButton")->isVisible());

        Click(Window(1), "backToSelectionButton");
        QCOMPARE(VisibleWindows(), QStringList{"selectionWindow"});
        Click(SelectionWindow(), "backToMainButton");
        QCOMPARE(VisibleWindows(), QStringList{"mainWindow"});
        Click(MainWindow(), "practiceButton");
        // The chosen task survives the way back through the main window, so the learner finds the
        // last task still marked.
        QVERIFY(Child<QRadioButton>(SelectionWindow(), "taskChoice[1]")->isChecked());
    }

    void everyTaskSolvedByClicks_data() {
        QTest::addColumn<int>("task");
        for (const TTaskAnswer& answer : kTaskAnswers)
            QTest::addRow("task %d", answer.Task) << answer.Task;
    }
    void everyTaskSolvedByClicks() {
        QFETCH(int, task);
        // Relies on kTaskAnswers being ordered by task number from 1, so task 1 is entry 0. at()
        // throws if a number lies outside the table.
        const TTaskAnswer& answer = kTaskAnswers.at(static_cast<std::size_t>(task - 1));
        OpenTask(task);
        QCOMPARE(VisibleWindows(), QStringList{ExerciseWindowName(task)});
        Tick(task, TBoxes(answer.RightBoxes.begin(), answer.RightBoxes.end()));
        Click(Window(task), "checkButton");

        for (std::size_t i = 0; i < answer.Results.size(); ++i) {
            // Result labels are numbered from 1 and the expected results from 0, so Results[0]
            // belongs to resultValue[1].
            auto* value = Child<QLabel>(Window(task), QStringLiteral("resultValue[%1]").arg(i + 1));
            QCOMPARE(value->text(), QString::fromStdString(answer.Results[i]));
            QVERIFY(value->isVisible());
        }
        QVERIFY(VisibleLabelsReading(Window(task), "ŠPATNĚ").isEmpty());
        QCOMPARE(VisibleLabelsReading(Window(task), "Výsledky").size(), 1);
        QVERIFY(!Child(Window(task), "checkButton")->isVisible());
    }

    void oneWrongRow_data() {
        QTest::addColumn<int>("task");
        QTest::addColumn<TBoxes>("boxes");
        QTest::addColumn<QString>("wrongMark");
        // The right boxes of task 1 are 5, 8 and 19. Taking 18 in place of 19 spoils the step row
        // and leaves both value rows right.
        QTest::newRow("task 1, step 1") << 1 << TBoxes{5, 8, 18} << "stepRow[1].negativeMark";
        QTest::newRow("task 2, row 5")
            << 2 << TBoxes{2, 7, 11, 26, 31, 20, 23} << "valueRow[5].negativeMark";
        QTest::newRow("task 3, step 2") << 3 << TBoxes{5, 18, 24, 26} << "stepRow[2].negativeMark";
        QTest::newRow("task 4, step 1") << 4 << TBoxes{3, 7, 18, 23} << "stepRow[1].negativeMark";
        QTest::newRow("task 5, row 1") << 5 << TBoxes{5, 6, 19, 22} << "valueRow[1].negativeMark";
        QTest::newRow("task 6, step 1")
            << 6 << TBoxes{1, 10, 18, 21, 27} << "stepRow[1].negativeMark";
    }
    void oneWrongRow() {
        QFETCH(int, task);
        QFETCH(TBoxes, boxes);
        QFETCH(QString, wrongMark);
        OpenTask(task);
        Tick(task, boxes);
        Click(Window(task), "checkButton");

        QWidget& window = Window(task);
        QCOMPARE(VisibleLabelsReading(window, "ŠPATNĚ"), QStringList{wrongMark});
        // Each ticked box sits in a row of its own, so all rows but one are right: boxes 5, 8 and
        // 18 give two right marks and one wrong.
        QCOMPARE(VisibleLabelsReading(window, "SPRÁVNĚ").size(), boxes.size() - 1);
        QVERIFY(VisibleLabelsReading(window, "Výsledky").isEmpty());
        // Tasks differ in how many results they have, so a label that does not exist is passed
        // over; one that does must stay hidden while a row is wrong.
        for (const char* value : {"resultValue[1]", "resultValue[2]", "resultValue[3]"})
            if (auto* label = window.findChild<QLabel*>(value)) QVERIFY(!label->isVisible());
        // An unsolved task keeps its button so that the learner can correct the row and check
        // again.
        QVERIFY(Child(window, "checkButton")->isVisible());
    }

    void reopenedTaskIsFresh_data() {
        QTest::addColumn<QString>("backButton");
        QTest::newRow("back to the selection") << "backToSelectionButton";
        QTest::newRow("back to the main window") << "backToMainButton";
    }
    void reopenedTaskIsFresh() {
        QFETCH(QString, backButton);
        OpenTask(1);
        Tick(1, {5, 8, 19});
        Click(Window(1), "checkButton");
        Click(Window(1), backButton);
        // Works after both back buttons: from the main window OpenTask first goes through the
        // practice button, from the selection it starts with the choice.
        OpenTask(1);
        QCOMPARE(VisibleWindows(), QStringList{"exerciseWindow[1]"});
        VerifyFresh(1);
    }

    void openingWithNoTaskChosenStaysInTheSelection() {
        Click(MainWindow(), "practiceButton");
        // The program has just been started by init(), so no task is chosen yet.
        Click(SelectionWindow(), "openTaskButton");
        QCOMPARE(VisibleWindows(), QStringList{"selectionWindow"});
    }

    void closingAnyOtherWindowReturnsToTheMainWindow_data() {
        QTest::addColumn<int>("task");  // 0: the selection window itself
        QTest::newRow("selectionWindow") << 0;
        for (int task = 1; task <= kExerciseCount; ++task)
            QTest::newRow(qPrintable(ExerciseWindowName(task))) << task;
    }
    void closingAnyOtherWindowReturnsToTheMainWindow() {
        QFETCH(int, task);
        Click(MainWindow(), "practiceButton");
        if (task) OpenTask(task);
        QWidget& window = task ? Window(task) : SelectionWindow();
        QVERIFY(window.isVisible());
        // close() delivers a close event just as the title bar does, so this covers leaving a
        // window without using its buttons.
        window.close();
        QCOMPARE(VisibleWindows(), QStringList{"mainWindow"});
    }

    void theMainWindowEndsTheProgram_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Konec clicked") << "click";
        QTest::newRow("Enter on Konec") << "enter";
        QTest::newRow("Space on Konec") << "space";
        QTest::newRow("title bar close") << "close";
    }
    void theMainWindowEndsTheProgram() {
        QFETCH(QString, how);
        // Has to exist before the action, since a spy counts only the signals sent after it was
        // made.
        QSignalSpy ended(Program.get(), &TDrillProgram::ended);
        QWidget* focused = Child(MainWindow(), "endButton");
        // Reached as a learner reaches it, by Tab from the first control.
        QTest::keyClick(MainWindow().focusWidget(), Qt::Key_Tab);
        QCOMPARE(MainWindow().focusWidget(), focused);
        if (how == "click") Click(MainWindow(), "endButton");
        if (how == "enter") QTest::keyClick(focused, Qt::Key_Return);
        if (how == "space") QTest::keyClick(focused, Qt::Key_Space);
        if (how == "close") MainWindow().close();
        // Exactly one signal whichever way is taken: a button that also closes the window must not
        // announce the end twice.
        QCOMPARE(ended.count(), 1);
    }

    // Only the learner ends the program, and the learner cannot close a window not on screen.
    void closingTheHiddenMainWindowLeavesTheProgramRunning() {
        QSignalSpy ended(Program.get(), &TDrillProgram::ended);
        OpenTask(1);
        // close() returns false when the window ignores the close event, so the main window itself
        // must refuse while it is hidden.
        QVERIFY(!MainWindow().close());
        QCOMPARE(ended.count(), 0);
        QCOMPARE(VisibleWindows(), QStringList{"exerciseWindow[1]"});
        Click(Window(1), "backToMainButton");
        QCOMPARE(VisibleWindows(), QStringList{"mainWindow"});
    }

    // The order Tab goes round in, from its first control, and the control that has the focus
    // when the window opens: in a task window its first box, not the first control.
    void keyboardOrder_data() {
        QTest::addColumn<int>("window");  // -1 main, 0 selection, else a task
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QString>("focused");
        QTest::newRow("mainWindow")
            << -1 << QStringList{"practiceButton", "endButton"} << "practiceButton";
        // The task texts are read, not visited.
        QTest::newRow("selectionWindow")
            << 0
            << QStringList{"taskChoice[1]",  "taskChoice[2]", "taskChoice[3]",
                           "taskChoice[4]",  "taskChoice[5]", "taskChoice[6]",
                           "taskChoice[7]",  "taskChoice[8]", "openTaskButton", "shuffleBox",    "newNumbersBox",
                           "backToMainButton", "clearRecordButton", "classSetButton"}
            << "taskChoice[1]";
        // As the screen reads, the commands left to right.
        QStringList task2{"taskText"};
        // Boxes 26 to 35 come between 15 and 16, because the focus follows the places on the
        // screen and not the box numbers.
        for (int box : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 26, 27, 28,
                        29, 30, 31, 32, 33, 34, 35, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25})
            task2 << BoxName(MakeExercise(2), box);
        task2 << "checkButton" << "backToSelectionButton" << "backToMainButton";
        QTest::newRow("exerciseWindow[2]") << 2 << task2 << BoxName(MakeExercise(2), 1);
    }
    void keyboardOrder() {
        QFETCH(int, window);
        QFETCH(QStringList, order);
        QFETCH(QString, focused);
        if (window > 0) OpenTask(window);
        QWidget& w = window < 0 ? MainWindow() : window == 0 ? SelectionWindow() : Window(window);
        // The selection is shown directly here, without a click in the main window, so the focus
        // found next is the one the window sets for itself.
        w.show();
        QWidget* first = w.focusWidget();
        QVERIFY(first);
        QCOMPARE(first->objectName(), focused);
        QStringList seen;
        QWidget* next = first;
        do {
            // The focus chain also runs through widgets that Tab never stops at, such as labels
            // and hidden controls, so only visible ones with a Tab policy are kept.
            if ((next->focusPolicy() & Qt::TabFocus) && next->isVisible())
                seen << next->objectName();
            // The chain is a ring, so following it from any widget comes back to that widget and
            // ends the loop.
            next = next->nextInFocusChain();
        } while (next != first);
        // Round from the order's first control.
        const qsizetype start = seen.indexOf(order.front());
        // Must hold before the list is turned round, since indexOf() gives -1 for a missing name.
        QVERIFY(start >= 0);
        // The walk began at the focused control, which need not be the first in order. In task 2
        // it starts at box 1 and meets taskText last, so the tail {taskText} is moved to the
        // front.
        seen = seen.mid(start) + seen.mid(0, start);
        QCOMPARE(seen, order);
    }

    // Enter in a task window checks, wherever the focus stands but on another button; the
    // learner's ticks stay. Once the task is solved, Enter does nothing more.
    void enterInATaskWindowChecks() {
        OpenTask(1);
        TExerciseWindow& window = Window(1);
        QVERIFY(Child<QPushButton>(window, "checkButton")->isDefault());
        ClickBoxes(window, {5});
        // Enter is pressed first on the ticked box and then in the task text. Neither may swallow
        // the key, and the box must not be toggled by it.
        for (QWidget* focused :
             {Child(window, BoxName(window.exercise(), 5)), Child(window, "taskText")}) {
            focused->setFocus();
            QTest::keyClick(focused, Qt::Key_Return);
            QCOMPARE(VisibleWindows(), QStringList{"exerciseWindow[1]"});
            QCOMPARE(window.exercise().Row(0).Verdict, TVerdict::Correct);
            QVERIFY(Box(window, 5)->isChecked());
        }
        QCOMPARE(window.exercise().Checks, 1);  // the second Enter found nothing changed
        // Box 5 is already ticked and right, so these two complete the task.
        ClickBoxes(window, {8, 19});
        QTest::keyClick(Box(window, 19), Qt::Key_Enter, Qt::KeypadModifier);  // the keypad's
        QVERIFY(window.exercise().Solved());
        QVERIFY(!Child<QPushButton>(window, "checkButton")->isDefault());
        // keyClick() sends the key to the widget it is given, so box 19 gets it although solving
        // has moved the focus elsewhere.
        QTest::keyClick(Box(window, 19), Qt::Key_Return);
        QCOMPARE(VisibleWindows(), QStringList{"exerciseWindow[1]"});
        QVERIFY(window.exercise().Solved());
    }

    // Once a task is solved the focus goes to its worked solution, by mouse as by keyboard:
    // one more Enter opens it, and never leaves the task.
    void aSolvedTaskOffersItsWorkedSolutionToTheKeyboard_data() {
        QTest::addColumn<bool>("byMouse");
        QTest::newRow("checked by mouse") << true;
        QTest::newRow("checked by Enter") << false;
    }
    void aSolvedTaskOffersItsWorkedSolutionToTheKeyboard() {
        QFETCH(bool, byMouse);
        OpenTask(1);
        TExerciseWindow& window = Window(1);
        ClickBoxes(window, {5, 8, 19});
        if (byMouse)
            Click(window, "checkButton");
        else
            QTest::keyClick(Box(window, 19), Qt::Key_Return);
        QVERIFY(window.exercise().Solved());
        QCOMPARE(window.focusWidget()->objectName(), "solutionButton");
        // The focused widget is asked for, not the button by name, so this shows where a learner's
        // next Enter really goes.
        QTest::keyClick(window.focusWidget(), Qt::Key_Return);
        QVERIFY(window.isVisible());
        auto* solution = window.findChild<QWidget*>("workedSolutionWindow");
        QVERIFY(solution && solution->isVisible());
    }

    // Enter on a chosen task opens it, wherever the focus stands in the list or the options;
    // with none chosen it stays.
    void enterOnAChosenTaskOpensIt() {
        Click(MainWindow(), "practiceButton");
        QVERIFY(Child<QPushButton>(SelectionWindow(), "openTaskButton")->isDefault());
        QWidget* first = SelectionWindow().focusWidget();
        QCOMPARE(first->objectName(), "taskChoice[1]");
        // Having the focus is not being chosen: the first choice is focused but unchecked, so
        // Enter opens nothing.
        QTest::keyClick(first, Qt::Key_Return);
        QCOMPARE(VisibleWindows(), QStringList{"selectionWindow"});
        QTest::keyClick(first, Qt::Key_Tab);
        QWidget* second = SelectionWindow().focusWidget();
        QCOMPARE(second->objectName(), "taskChoice[2]");
        // Tab has only moved the focus to the second choice; Space is what checks it.
        QTest::keyClick(second, Qt::Key_Space);
        QVERIFY(Child<QRadioButton>(SelectionWindow(), "taskChoice[2]")->isChecked());
        QTest::keyClick(second, Qt::Key_Return);
        QCOMPARE(VisibleWindows(), QStringList{"exerciseWindow[2]"});
    }

    // A task's text stands for its task: a click chooses it, a double click opens it fresh.
    void clickOnATaskTextChoosesItAndDoubleClickOpensIt_data() {
        QTest::addColumn<int>("task");
        for (int task = 1; task <= kExerciseCount; ++task) QTest::addRow("task %d", task) << task;
    }
    void clickOnATaskTextChoosesItAndDoubleClickOpensIt() {
        QFETCH(int, task);
        Click(MainWindow(), "practiceButton");
        // Picks the next task and wraps round at the end: task 1 gives 2, and the last one gives
        // remainder 0 plus 1, so 1. Choosing it first proves that the click on the text changes
        // the choice.
        const QString other = QStringLiteral("taskChoice[%1]").arg(task % kExerciseCount + 1);
        Click(SelectionWindow(), other);
        auto* text =
            Child<QPlainTextEdit>(SelectionWindow(), QStringLiteral("taskText[%1]").arg(task));
        // Sent to the viewport, because a QPlainTextEdit is a scroll area and receives its mouse
        // events there.
        QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, QPoint(20, 8));
        QVERIFY(Child<QRadioButton>(SelectionWindow(), QStringLiteral("taskChoice[%1]").arg(task))
                    ->isChecked());
        QVERIFY(!Child<QRadioButton>(SelectionWindow(), other)->isChecked());
        QCOMPARE(VisibleWindows(), QStringList{"selectionWindow"});
        QTest::mouseDClick(text->viewport(), Qt::LeftButton, {}, QPoint(20, 8));
        QCOMPARE(VisibleWindows(), QStringList{ExerciseWindowName(task)});
        VerifyFresh(task);
    }

    // A hidden window gives up its drawing; shown again it must be drawn whole on screen.
    void aWindowShownAgainIsDrawnWhole() {
        Click(MainWindow(), "practiceButton");
        OpenTask(1);
        Click(Window(1), "backToMainButton");
        QVERIFY(QTest::qWaitForWindowExposed(&MainWindow()));
        // grab() has the window paint itself anew, while the screen grab below takes what is
        // really displayed. Both are converted to one pixel format so that the format cannot make
        // equal pictures differ.
        const QImage drawn = MainWindow().grab().toImage().convertToFormat(QImage::Format_RGB32);
        // An exposed window need not be painted on the screen yet, so the comparison is repeated
        // until it holds or the time runs out.
        QTRY_COMPARE(MainWindow()
                         .screen()
                         ->grabWindow(MainWindow().winId())
                         .toImage()
                         .convertToFormat(QImage::Format_RGB32),
                     drawn);
    }

    void spaceOnABoxFollowsTheRowRule() {
        OpenTask(1);
        TExerciseWindow& window = Window(1);
        ClickBoxes(window, {1});
        QTest::keyClick(Box(window, 2), Qt::Key_Space);
        // Boxes 1 and 2 share a row, which holds one tick at most, so ticking 2 by keyboard takes
        // 1 away just as a click would.
        QVERIFY(!Box(window, 1)->isChecked());
        QVERIFY(Box(window, 2)->isChecked());
        // The task itself must follow, not just the widgets. Cells count from 0, so Cells[1] is
        // box 2.
        QVERIFY(Program->exerciseWindow(1).exercise().Row(0).Cells[1].Checked);
    }

    // Run by its CTest entries, each under its own LC_ALL: the program as started there, with
    // the regional settings it finds, writes a solved task's result with their separator.
    void resultFollowsTheProcessLocale() {
        const QString separator = qEnvironmentVariable("EXPECT_SEPARATOR");
        if (separator.isEmpty()) QSKIP("runs under LC_ALL and EXPECT_SEPARATOR set by CTest");
        // Set before the new program is made, so that a warning during its start also fails the
        // test.
        QTest::failOnWarning(QRegularExpression(".*"));
        // The program from init() goes first, so that two of them never exist at once.
        Program.reset();
        // No callback is passed, unlike in init(), so the program finds the regional settings by
        // itself.
        Program = std::make_unique<TDrillProgram>();
        Program->start();
        OpenTask(1);
        Tick(1, {5, 8, 19});
        Click(Window(1), "checkButton");
        QCOMPARE(Child<QLabel>(Window(1), "resultValue[1]")->text(), "0" + separator + "9895 [1]");
    }

    void decimalSeparatorOf_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("separator");
        QTest::newRow("Czech") << kCzech << ",";
        QTest::newRow("English") << kEnglish << ".";
        // The separator U+066B takes two bytes in UTF-8, so the function has to return a string; a
        // single char could not hold it.
        QTest::newRow("Arabic, two bytes")
            << QLocale(QLocale::Arabic, QLocale::Egypt) << QString::fromUtf8("٫");
    }
    void decimalSeparatorOf() {
        QFETCH(QLocale, locale);
        QFETCH(QString, separator);
        QCOMPARE(QString::fromStdString(DecimalSeparatorOf(locale)), separator);
    }

    void localeChangeReachesTheNextCheckOnly_data() {
        QTest::addColumn<bool>("toApplication");  // else to the task's window
        QTest::newRow("announced to the application") << true;
        QTest::newRow("announced to a window") << false;
    }
    void localeChangeReachesTheNextCheckOnly() {
        QFETCH(bool, toApplication);
        OpenTask(1);
        Tick(1, {5, 8, 19});
        Click(Window(1), "checkButton");
        auto* value = Child<QLabel>(Window(1), "resultValue[1]");
        QCOMPARE(value->text(), "0,9895 [1]");

        Settings = kEnglish;
        // Changing Settings alone tells the program nothing; this event is the announcement, and
        // Settings must already be English when it arrives.
        QEvent change(QEvent::LocaleChange);
        // The cast gives both branches a common type, since an application pointer and a window
        // pointer do not convert to each other.
        QCoreApplication::sendEvent(toApplication ? static_cast<QObject*>(qApp) : &Window(1),
                                    &change);
        // A result already on screen keeps the separator it was written with.
        QCOMPARE(value->text(), "0,9895 [1]");

        Click(Window(1), "backToSelectionButton");
        OpenTask(1);
        Tick(1, {5, 8, 19});
        Click(Window(1), "checkButton");
        // The label pointer from the first round is still valid, because the reopened task uses
        // the same window and the same label. The new check writes the value with the English
        // point.
        QCOMPARE(value->text(), "0.9895 [1]");
    }
};

// Makes the QApplication that widgets need and runs the slots. The class with Q_OBJECT is defined
// in a .cpp file, so its generated moc code has to be included after it.
QTEST_MAIN(TProgramTest)
#include "program_test.moc"
