// Every window's controls stand at their laid-out places, and no text is clipped or runs into
// another control, in every window and state.
#include <QLabel>
#include <QTest>
#include <functional>
#include <memory>

#include "engine/explanation.h"
#include "exercises/compiled_tasks.h"
#include "layout_probe.h"
#include "ui/look/look.h"
#include "ui/look/screen_fit.h"
#include "ui/windows/application.h"
#include "ui/windows/exercise_window.h"
#include "ui/windows/main_window.h"
#include "ui/windows/selection_window.h"
#include "window_probe.h"

using namespace drill;
using namespace drill::test;

namespace {

// No listed place is negative, so -1 can't be mistaken for a real one. QRect hands it back
// unchanged: x 240 with width -1 stores a right edge of 238, and width() is -1 again. It works for
// y, width and height; x is compared in every row.
constexpr int kAny = -1;  // a size or coordinate that the layout leaves to the control

}  // namespace

// The tests are table-driven: each slot ending in _data fills the rows that the slot of the same
// name fetches, and a row names its window by a string that Window() turns into the widget. Places
// are compared without showing the windows; the check for clipping first drives a window into a
// state and then shows it. Every row runs on a program of its own, so what one row ticks or opens
// does not reach the next.
class TLayoutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TDrillProgram> Program;

    // Boxes that leave one row wrong, the one whose explanation is the longest the window can
    // show in its hint line (with its hint, after the checks that offer the worked solution):
    // the right box of every other row and that row's wrong box.
    static std::vector<int> LongestExplanationBoxes(const TExercise& exercise) {
        // Tries each cell of each row as the one wrong answer and keeps the ticked boxes of the
        // best trial so far. The result stays empty if no trial has an explanation with any text.
        std::vector<int> boxes;
        std::size_t longest = 0;
        for (std::size_t r = 0; r < exercise.RowCount(); ++r) {
            for (std::size_t c = 0; c < kCellsPerRow; ++c) {
                // Each trial starts from a fresh copy, so neither its clicks nor its failed checks
                // carry over to the next, and the caller's exercise, which is the window's own, is
                // left as it was.
                TExercise trial = exercise;
                // Row r gets cell c and every other row its right cell. With three rows, r = 1 and
                // c = 4, rows 0 and 2 are right and row 1 has its fifth cell ticked.
                for (std::size_t o = 0; o < trial.RowCount(); ++o)
                    trial.ClickCell(o, o == r ? c : trial.Row(o).Correct);
                // The checks come before the text is measured, because the row is to be explained
                // as it is after that many failed checks. The test later presses the check button
                // the same number of times for this state.
                for (int i = 0; i < TExercise::kChecksBeforeHelp; ++i)
                    trial.CheckSolution(TNumberFormat{});
                // The length of the text stands in for its width on the screen: size() is
                // compared, not pixels in the interface font.
                const std::size_t length = ExplainWrongRow(trial.Row(r)).size();
                // Only a strictly longer text replaces the best one, so of equal lengths the first
                // stays: for 40, 55, 55 and 30 the second trial is kept.
                if (length <= longest) continue;
                longest = length;
                // Without this the boxes of the earlier, shorter candidate would stay in the list
                // and be ticked as well.
                boxes.clear();
                // The boxes are read back from what the trial has ticked, in row order, as the box
                // numbers that ClickBoxes takes.
                for (std::size_t o = 0; o < trial.RowCount(); ++o)
                    for (const TChoiceCell& cell : trial.Row(o).Cells)
                        if (cell.Checked) boxes.push_back(cell.Box);
            }
        }
        return boxes;
    }

    // Names are matched against the program's own windows, so a row can use a window that has not
    // been shown yet.
    QWidget& Window(const QString& name) {
        if (name == "mainWindow") return Program->mainWindow();
        if (name == "selectionWindow") return Program->selectionWindow();
        // The search covers every compiled task, not only those with rows in the tables of places,
        // since the other tests make a row for each compiled task.
        for (const int task : CompiledTasks().Numbers())
            if (ExerciseWindowName(task) == name) return Program->exerciseWindow(task);
        // qFatal ends the process, so no value needs to be returned here. A misspelt window name
        // in a table therefore stops the whole run instead of failing one row.
        qFatal("no window %s", qPrintable(name));
    }

    // Leaving out w and h leaves the size uncompared, as for most labels, whose extent depends on
    // the font. Call it only after the three columns are declared, because it adds a row in their
    // order: window, control, place.
    void AddPlace(const char* window, const char* control, int x, int y, int w = kAny,
                  int h = kAny) {
        // The row is named after both strings, for example "mainWindow logo", so a failure names
        // the control and the row can be run alone by that name.
        QTest::addRow("%s %s", window, control) << window << control << QRect(x, y, w, h);
    }

private slots:
    // Qt Test calls this before every data row, not just once for each test function. The program
    // is built but not started; tests that need a visible window show it themselves.
    void init() { Program = CzechProgram(); }
    // Runs after a failed row too. Releasing the program here means the old one is gone before
    // init() builds the next; assigning over it would build the new one first.
    void cleanup() { Program.reset(); }

    // Under a font configuration with one face, made by its CTest entry, that face is used.
    void setInTheExpectedFace() {
        // An unset variable reads as an empty string, so an ordinary run skips this test rather
        // than failing it.
        const QString wanted = qEnvironmentVariable("EXPECT_FACE");
        if (wanted.isEmpty()) QSKIP("runs under EXPECT_FACE set by its CTest entry");
        // QFontInfo reports the face the system really chose, while the font itself would only
        // repeat the family that was asked for.
        QCOMPARE(QFontInfo(InterfaceFont(kWindowFontPixels)).family(), wanted);
    }

    // The rows are written out by hand for the main window, the selection window and exercise
    // windows 1 to 6; a further compiled task does not get one by itself.
    void windowPlaces_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QRect>("outer");  // screen position and outer size
        QTest::newRow("mainWindow") << "mainWindow"
                                    << "Sériové systémy" << QRect(175, 144, 696, 480);
        QTest::newRow("selectionWindow")
            << "selectionWindow"
            << "Výběr zadání – Sériové systémy" << QRect(231, 119, 824, 532);
        QTest::newRow("exerciseWindow[1]")
            << "exerciseWindow[1]"
            << "Zadání 1 – Sériové systémy" << QRect(50, 144, 929, 370);
        QTest::newRow("exerciseWindow[2]")
            << "exerciseWindow[2]"
            << "Zadání 2 – Sériové systémy" << QRect(75, 151, 927, 547);
        QTest::newRow("exerciseWindow[3]")
            << "exerciseWindow[3]"
            << "Zadání 3 – Sériové systémy" << QRect(52, 145, 926, 537);
        QTest::newRow("exerciseWindow[4]")
            << "exerciseWindow[4]"
            << "Zadání 4 – Sériové systémy" << QRect(106, 165, 929, 499);
        QTest::newRow("exerciseWindow[5]")
            << "exerciseWindow[5]"
            << "Zadání 5 – Sériové systémy" << QRect(49, 146, 926, 467);
        QTest::newRow("exerciseWindow[6]")
            << "exerciseWindow[6]"
            << "Zadání 6 – Sériové systémy" << QRect(50, 149, 925, 559);
    }
    void windowPlaces() {
        QFETCH(QString, window);
        QFETCH(QString, title);
        QFETCH(QRect, outer);
        QWidget& w = Window(window);
        QCOMPARE(w.windowTitle(), title);
        // For a top-level widget pos() is the corner of its frame, so it is compared with the
        // outer rectangle directly, whereas size() leaves the frame out.
        QCOMPARE(w.pos(), outer.topLeft());
        // The client area is the outer size less the frame and title bar it includes.
        QCOMPARE(w.size(), outer.size() - kWindowFrame);
    }

    // A selection of controls from each window, not all of them. Places are relative to the
    // window's client area, whatever parent the control has.
    void controlPlaces_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place");  // kAny: not fixed
        AddPlace("mainWindow", "courseTitle", 120, 40);
        AddPlace("mainWindow", "chapterTitle", 240, 112);
        AddPlace("mainWindow", "practiceButton", 264, 152, 137, 65);
        AddPlace("mainWindow", "endButton", 264, 232, 137, 57);
        AddPlace("mainWindow", "logo", 56, 312, 177, 81);
        AddPlace("mainWindow", "projectLine", 256, 312);
        AddPlace("mainWindow", "projectNumberLine", 256, 384);
        AddPlace("mainWindow", "versionLine", 248, 432);

        AddPlace("selectionWindow", "choicePrompt", 24, 24);
        AddPlace("selectionWindow", "programTitle", 552, 16);
        AddPlace("selectionWindow", "taskChoice[1]", 16, 56, 17, 17);
        AddPlace("selectionWindow", "taskText[1]", 40, 56, 609, 49);
        AddPlace("selectionWindow", "taskChoice[2]", 16, 120, 17, 17);
        AddPlace("selectionWindow", "taskText[2]", 40, 112, 609, 73);
        AddPlace("selectionWindow", "backToMainButton", 232, 432, 129, 57);
        AddPlace("selectionWindow", "openTaskButton", 384, 432, 145, 57);
        AddPlace("selectionWindow", "taskStatus[1]", 664, 56);
        AddPlace("selectionWindow", "taskStatus[6]", 664, 360);

        AddPlace("exerciseWindow[1]", "heading", 8, 8);
        AddPlace("exerciseWindow[1]", "taskText", 24, 32, 825, 41);
        AddPlace("exerciseWindow[1]", "valueInstruction", 24, 88);
        AddPlace("exerciseWindow[1]", "valueRow[1].box[1]", 128, 112, 17, 17);
        AddPlace("exerciseWindow[1]", "valueRow[2].box[3]", 264, 136, 17, 17);
        // Symbols in the value rows are held to their x alone, here and in the windows below;
        // those in the step rows are held to both coordinates.
        AddPlace("exerciseWindow[1]", "valueRow[1].symbol[2]", 208, kAny);
        AddPlace("exerciseWindow[1]", "valueRow[1].symbol[5]", 424, kAny);
        AddPlace("exerciseWindow[1]", "valueRow[1].positiveMark", 504, 112);
        AddPlace("exerciseWindow[1]", "valueRow[2].negativeMark", 584, 140);
        AddPlace("exerciseWindow[1]", "stepInstruction", 16, 176);
        AddPlace("exerciseWindow[1]", "stepRow[1].box[1]", 40, 224, 17, 17);
        AddPlace("exerciseWindow[1]", "stepRow[1].box[5]", 608, 224, 17, 17);
        AddPlace("exerciseWindow[1]", "stepRow[1].symbol[1]", 64, 216);
        AddPlace("exerciseWindow[1]", "stepRow[1].symbol[4]", 496, 208);
        AddPlace("exerciseWindow[1]", "stepRow[1].symbol[5]", 640, 200);
        AddPlace("exerciseWindow[1]", "stepRow[1].positiveMark", 832, 216);
        AddPlace("exerciseWindow[1]", "stepRow[1].negativeMark", 834, 238);
        AddPlace("exerciseWindow[1]", "resultsHeading", 24, 256);
        AddPlace("exerciseWindow[1]", "resultCaption[1]", 24, 288);
        AddPlace("exerciseWindow[1]", "resultValue[1]", 240, 288);
        AddPlace("exerciseWindow[1]", "checkButton", 456, 296, 137, 33);
        AddPlace("exerciseWindow[1]", "backToSelectionButton", 600, 296, 145, 33);
        AddPlace("exerciseWindow[1]", "backToMainButton", 752, 296, 137, 33);

        AddPlace("exerciseWindow[2]", "taskText", 24, 32, 857, 73);
        AddPlace("exerciseWindow[2]", "valueInstruction", 24, 120);
        AddPlace("exerciseWindow[2]", "valueRow[1].box[1]", 128, 144, 17, 17);
        AddPlace("exerciseWindow[2]", "valueRow[1].symbol[1]", 153, kAny);
        AddPlace("exerciseWindow[2]", "valueRow[1].symbol[5]", 425, kAny);
        AddPlace("exerciseWindow[2]", "valueRow[2].symbol[4]", 352, kAny);
        AddPlace("exerciseWindow[2]", "valueRow[3].box[5]", 400, 176, 17, 17);
        AddPlace("exerciseWindow[2]", "valueRow[3].symbol[5]", 427, kAny);
        AddPlace("exerciseWindow[2]", "valueRow[5].box[5]", 400, 208, 17, 17);
        // The distance between a row's box and its marks can't be carried over from one window to
        // another, so each place is a literal. Here the box of value row 5 is at y 208 and both
        // marks at 216, while in window 1 the box and the positive mark of value row 1 are both at
        // 112.
        AddPlace("exerciseWindow[2]", "valueRow[5].positiveMark", 504, 216);
        AddPlace("exerciseWindow[2]", "valueRow[5].negativeMark", 584, 216);
        AddPlace("exerciseWindow[2]", "stepInstruction", 32, 240);
        AddPlace("exerciseWindow[2]", "stepRow[1].box[1]", 56, 288, 17, 17);
        AddPlace("exerciseWindow[2]", "stepRow[1].symbol[5]", 616, 280);
        AddPlace("exerciseWindow[2]", "stepRow[1].positiveMark", 848, 280);
        AddPlace("exerciseWindow[2]", "stepRow[1].negativeMark", 850, 302);
        AddPlace("exerciseWindow[2]", "stepRow[2].box[5]", 632, 368, 17, 17);
        AddPlace("exerciseWindow[2]", "stepRow[2].symbol[5]", 664, 360);
        AddPlace("exerciseWindow[2]", "stepRow[2].negativeMark", 848, 384);
        AddPlace("exerciseWindow[2]", "resultsHeading", 40, 424);
        AddPlace("exerciseWindow[2]", "resultCaption[1]", 40, 448);
        AddPlace("exerciseWindow[2]", "resultValue[1]", 264, 448);
        AddPlace("exerciseWindow[2]", "checkButton", 480, 464, 137, 33);
        AddPlace("exerciseWindow[2]", "backToMainButton", 776, 464, 137, 33);

        AddPlace("exerciseWindow[3]", "taskText", 24, 32, 825, 49);
        AddPlace("exerciseWindow[3]", "valueInstruction", 24, 112);
        AddPlace("exerciseWindow[3]", "valueRow[1].symbol[5]", 425, kAny);
        AddPlace("exerciseWindow[3]", "valueRow[1].negativeMark", 584, 136);
        AddPlace("exerciseWindow[3]", "stepInstruction", 16, 176);
        AddPlace("exerciseWindow[3]", "stepRow[1].box[4]", 432, 224, 17, 17);
        AddPlace("exerciseWindow[3]", "stepRow[1].symbol[4]", 464, 192);
        AddPlace("exerciseWindow[3]", "stepRow[2].box[5]", 584, 304, 17, 17);
        AddPlace("exerciseWindow[3]", "stepRow[2].symbol[5]", 608, 296);
        AddPlace("exerciseWindow[3]", "stepRow[3].box[1]", 32, 384, 17, 17);
        AddPlace("exerciseWindow[3]", "stepRow[3].symbol[1]", 56, 368);
        AddPlace("exerciseWindow[3]", "stepRow[3].positiveMark", 800, 376);
        AddPlace("exerciseWindow[3]", "stepRow[3].negativeMark", 800, 400);
        AddPlace("exerciseWindow[3]", "resultsHeading", 24, 424);
        AddPlace("exerciseWindow[3]", "resultValue[1]", 240, 448);
        AddPlace("exerciseWindow[3]", "checkButton", 464, 464, 137, 33);

        AddPlace("exerciseWindow[4]", "taskText", 24, 32, 857, 49);
        AddPlace("exerciseWindow[4]", "valueRow[2].box[1]", 128, 152, 17, 17);
        AddPlace("exerciseWindow[4]", "valueRow[2].positiveMark", 504, 156);
        AddPlace("exerciseWindow[4]", "stepInstruction", 16, 200);
        AddPlace("exerciseWindow[4]", "stepRow[1].box[5]", 656, 248, 17, 17);
        AddPlace("exerciseWindow[4]", "stepRow[1].symbol[5]", 680, 240);
        AddPlace("exerciseWindow[4]", "stepRow[2].box[3]", 304, 328, 17, 17);
        AddPlace("exerciseWindow[4]", "stepRow[2].box[4]", 480, 336, 17, 17);
        AddPlace("exerciseWindow[4]", "stepRow[2].symbol[4]", 504, 320);
        AddPlace("exerciseWindow[4]", "stepRow[2].negativeMark", 832, 344);
        AddPlace("exerciseWindow[4]", "resultsHeading", 24, 384);
        AddPlace("exerciseWindow[4]", "resultCaption[2]", 24, 432);
        AddPlace("exerciseWindow[4]", "resultValue[2]", 240, 432);
        AddPlace("exerciseWindow[4]", "checkButton", 464, 424, 137, 33);

        AddPlace("exerciseWindow[5]", "stepInstruction", 8, 184);
        AddPlace("exerciseWindow[5]", "stepRow[1].box[1]", 32, 232, 17, 17);
        AddPlace("exerciseWindow[5]", "stepRow[1].symbol[4]", 536, 200);
        AddPlace("exerciseWindow[5]", "stepRow[1].negativeMark", 826, 246);
        AddPlace("exerciseWindow[5]", "stepRow[2].box[1]", 32, 312, 17, 17);
        AddPlace("exerciseWindow[5]", "stepRow[2].symbol[5]", 648, 296);
        AddPlace("exerciseWindow[5]", "stepRow[2].positiveMark", 824, 304);
        AddPlace("exerciseWindow[5]", "resultsHeading", 24, 352);
        AddPlace("exerciseWindow[5]", "resultValue[2]", 240, 400);
        AddPlace("exerciseWindow[5]", "backToSelectionButton", 608, 392, 145, 33);

        AddPlace("exerciseWindow[6]", "taskText", 24, 32, 825, 57);
        AddPlace("exerciseWindow[6]", "valueInstruction", 24, 96);
        AddPlace("exerciseWindow[6]", "valueRow[2].box[5]", 400, 136, 17, 17);
        AddPlace("exerciseWindow[6]", "valueRow[2].positiveMark", 504, 140);
        AddPlace("exerciseWindow[6]", "stepRow[1].box[2]", 208, 232, 17, 17);
        AddPlace("exerciseWindow[6]", "stepRow[1].symbol[2]", 232, 224);
        AddPlace("exerciseWindow[6]", "stepRow[3].box[5]", 640, 392, 17, 17);
        AddPlace("exerciseWindow[6]", "stepRow[3].symbol[5]", 664, 376);
        AddPlace("exerciseWindow[6]", "stepRow[3].positiveMark", 832, 384);
        AddPlace("exerciseWindow[6]", "stepRow[3].negativeMark", 832, 408);
        AddPlace("exerciseWindow[6]", "resultsHeading", 24, 432);
        AddPlace("exerciseWindow[6]", "resultCaption[3]", 24, 504);
        AddPlace("exerciseWindow[6]", "resultValue[3]", 240, 504);
        AddPlace("exerciseWindow[6]", "backToMainButton", 760, 472, 137, 33);
    }
    void controlPlaces() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QRect, place);
        // Where it stands in its window: a task of the selection window stands in the list,
        // whose top is the window's while it is scrolled to the top.
        QWidget& shown = Window(window);
        QWidget* child = Child(shown, control);
        // mapTo() is used because pos() is relative to the direct parent, which for a control
        // nested in a list is not the window.
        const QRect actual(child->mapTo(&shown, QPoint(0, 0)), child->size());
        // x is compared without a test for kAny, so every row has to give a real one.
        QCOMPARE(actual.x(), place.x());
        if (place.y() != kAny) QCOMPARE(actual.y(), place.y());
        if (place.width() != kAny) QCOMPARE(actual.width(), place.width());
        if (place.height() != kAny) QCOMPARE(actual.height(), place.height());
    }

    // Captions such as "10⁻⁶ [1/h]" need glyphs that not every face has; the face in use, or
    // one it falls back on, must draw each of them.
    void valueCaptionsHaveEveryGlyph_data() {
        QTest::addColumn<int>("task");
        for (const int task : CompiledTasks().Numbers()) QTest::addRow("task %d", task) << task;
    }
    // Only the captions of value rows are checked, each in its own label's font. The number of
    // rows comes from a newly made exercise, the control names from the one in the window, so the
    // two must agree in their value rows.
    void valueCaptionsHaveEveryGlyph() {
        QFETCH(int, task);
        TExerciseWindow& window = Program->exerciseWindow(task);
        const std::size_t rows = MakeExercise(task).ValueRows.size();
        for (std::size_t r = 0; r < rows; ++r) {
            auto* caption = Child<QLabel>(window, RowPartName(window.exercise(), r, "caption"));
            const QFontMetrics metrics(caption->font());
            // Going through code points rather than UTF-16 units keeps a character outside the
            // basic plane whole instead of testing its two halves. On failure the message gives
            // the character, the caption and the font family.
            for (const char32_t c : caption->text().toUcs4())
                QVERIFY2(metrics.inFontUcs4(c),
                         qPrintable(QStringLiteral("%1 in %2 of %3")
                                        .arg(QString::fromUcs4(&c, 1), caption->text(),
                                             caption->font().family())));
        }
    }

    void nothingClippedOrCovered_data() {
        QTest::addColumn<QString>("window");
        // An index into states below. Marked: nothing ticked, every row wrong. Wrong: one row
        // wrong three times, with the longest explanation the window can show (its hint
        // included) beside the worked-solution button. Help: three failed checks, so the hint
        // line, the check and the worked-solution button at once. Worked solution: its own
        // window. (Shuffled windows: shuffled_layout_test.)
        QTest::addColumn<int>("state");
        QTest::newRow("mainWindow") << "mainWindow" << 0;
        // The same index means different things by window: 1 turns new numbers on here, but stands
        // for "marked" in an exercise window.
        QTest::newRow("selectionWindow") << "selectionWindow" << 0;
        // "Nová čísla" on: the variant number's field and the note on the texts' numbers.
        QTest::newRow("selectionWindow new numbers") << "selectionWindow" << 1;
        // The order is fixed by nothingClippedOrCovered, which compares the index with literal
        // numbers: 2 is solved, 3 wrong, 4 help and 5 the worked solution. A new state belongs at
        // the end, or those numbers must change too.
        const char* states[] = {"fresh", "marked", "solved", "wrong", "help", "worked solution"};
        for (const int task : CompiledTasks().Numbers())
            for (int state = 0; state < int(std::size(states)); ++state)
                QTest::addRow("%s %s", qPrintable(ExerciseWindowName(task)), states[state])
                    << ExerciseWindowName(task) << state;
    }
    void nothingClippedOrCovered() {
        QFETCH(QString, window);
        QFETCH(int, state);
        // A pointer, because the worked solution state later swaps in another window to be
        // checked.
        QWidget* shownWindow = &Window(window);
        // The cast gives null for the main and the selection window, which skip all the clicking
        // below.
        if (auto* exercise = qobject_cast<TExerciseWindow*>(shownWindow)) {
            exercise->reset();
            exercise->show();
            // A reference to the window's own exercise, so it changes with every click that
            // follows.
            const TExercise& ex = exercise->exercise();
            // The worked solution is opened from a solved exercise, so state 5 ticks the same
            // right boxes as state 2.
            if (state == 2 || state == 5) {
                for (std::size_t r = 0; r < ex.RowCount(); ++r)
                    ClickBoxes(*exercise, {ex.Row(r).Cells[ex.Row(r).Correct].Box});
            }
            // The range of the loop is worked out once, before the first click, so ticking boxes
            // does not disturb the search that chose them.
            if (state == 3)
                for (int box : LongestExplanationBoxes(ex)) ClickBoxes(*exercise, {box});
            // Gives no check for fresh, one for marked, solved and worked solution, and
            // kChecksBeforeHelp for wrong and help. Marked and help tick nothing first, so their
            // checks find every row unanswered.
            const int checks = state == 0                  ? 0
                               : state == 3 || state == 4 ? TExercise::kChecksBeforeHelp
                                                          : 1;
            for (int i = 0; i < checks; ++i) Click(*exercise, "checkButton");
            // Must follow the check above. From here on the worked solution's window is the one
            // examined, not the exercise's.
            if (state == 5) shownWindow = exercise->openWorkedSolution();
        }
        // Windows without this box are left alone. Where it exists it is set either way, so state
        // 0 also makes sure that it is off.
        auto* newNumbers = shownWindow->findChild<QCheckBox*>("newNumbersBox");
        if (newNumbers) newNumbers->setChecked(state == 1);
        // The main and the selection window are first shown here. Until its window is shown a
        // control does not count as visible, which the count below relies on.
        shownWindow->show();
        // The worked solution lays its controls out on a page, which its window scrolls on a
        // small screen; that page must fit the window, and its controls the page.
        QWidget* page = shownWindow->findChild<QWidget*>("page", Qt::FindDirectChildrenOnly);
        // Checked apart from the controls, because these are compared with the page only: a page
        // reaching past the window would otherwise go unnoticed.
        if (page) QVERIFY(shownWindow->rect().contains(page->geometry()));
        // Where there is a page, the controls are its children, so it takes the window's place as
        // the area they must stay within.
        QWidget& w = page ? *page : *shownWindow;

        if (page) {
            // Keeps the layout check from passing on an empty page: at least two direct children
            // must be visible, so that there is something that could be clipped or covered.
            int shown = 0;
            for (QWidget* c : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                shown += c->isVisible();
            QVERIFY(shown > 1);
        }
        // The probe describes the fault in words and returns an empty string when it finds none,
        // so a failing row prints what is wrong, not just that something is.
        const QString fault = LayoutFault(w);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

// Supplies main() with a QApplication, which widgets need. The moc file is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TLayoutTest)
#include "layout_test.moc"
