// Every window's controls stand where they were designed to stand, and no text is clipped
// or runs into another control, in every window and state.
#include <QLabel>
#include <QTest>
#include <functional>
#include <memory>

#include "engine/explanation.h"
#include "ui/application.h"
#include "ui/exercise_labels.h"
#include "ui/exercise_window.h"
#include "ui/look.h"
#include "ui/main_window.h"
#include "ui/selection_window.h"
#include "layout_probe.h"
#include "window_probe.h"

using namespace drill;
using namespace drill::test;

namespace {

// The value lies below every fixed number in the tables, so it can't be mistaken for a real one.
// controlPlaces skips the comparison for a y, width or height of kAny, but it compares x without
// that test, so each row must give a real x.
constexpr int kAny = -1;  // a size or coordinate that the layout leaves to the control

}  // namespace

// Qt Test runs init and cleanup around each data row, so ticks and failed checks from one row
// don't reach the next. It calls the _data methods before init, when Program is null, so they may
// use names and constants but not Window(). The rows name windows by string, and Window() turns
// the string into the live window of that row's program.
class TLayoutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TDrillProgram> Program;

    // Boxes that leave one row wrong, the one whose explanation is the longest the window can
    // show in its hint line (with its hint, after the checks that offer the worked solution):
    // the right box of every other row and that row's wrong box.
    static std::vector<int> LongestExplanationBoxes(const TExercise& exercise) {
        // Tries each cell of each row as the single mistake and keeps the ticked boxes of the best
        // trial. The result stays empty if no trial gives an explanation longer than 0.
        std::vector<int> boxes;
        std::size_t longest = 0;
        for (std::size_t r = 0; r < exercise.RowCount(); ++r) {
            for (std::size_t c = 0; c < kCellsPerRow; ++c) {
                // A new copy for each candidate keeps ticks and the count of checks from adding up
                // across trials, and leaves the caller's exercise as it was.
                TExercise trial = exercise;
                // With r = 1 and c = 0, row 1 gets its cell 0 ticked and the other rows their
                // right cell. When c is row r's own right cell, the trial has no mistake in it at
                // all.
                for (std::size_t o = 0; o < trial.RowCount(); ++o)
                    trial.ClickCell(o, o == r ? c : trial.Row(o).Correct);
                // The same number of checks that nothingClippedOrCovered makes in its "wrong"
                // state, so that the text measured here belongs to the same stage as the text the
                // window shows there.
                for (int i = 0; i < TExercise::kChecksBeforeHelp; ++i)
                    trial.CheckSolution(TNumberFormat{});
                // This compares the size of the string, not its drawn width in pixels.
                const std::size_t length = ExplainWrongRow(trial.Row(r)).size();
                // On a tie the earlier candidate stays. As longest starts at 0, an empty
                // explanation is never chosen.
                if (length <= longest) continue;
                longest = length;
                // Drops the boxes of the previous best, which would otherwise be ticked along with
                // the new ones.
                boxes.clear();
                // The boxes are read back from the ticked cells. They are box numbers, not cell
                // indexes: the caller puts each into a control name, so 16 becomes "CheckBox16".
                for (std::size_t o = 0; o < trial.RowCount(); ++o)
                    for (const TChoiceCell& cell : trial.Row(o).Cells)
                        if (cell.Checked) boxes.push_back(cell.Box);
            }
        }
        return boxes;
    }

    // The returned window belongs to the current Program, so the reference must not be kept past
    // cleanup.
    QWidget& Window(const QString& name) {
        if (name == "Form1") return Program->mainWindow();
        if (name == "Form2") return Program->selectionWindow();
        for (int task = 1; task <= kExerciseCount; ++task)
            if (ExerciseWindowName(task) == name) return Program->exerciseWindow(task);
        // qFatal ends the whole run and doesn't return, which is why no return statement follows.
        // A mistyped window name in a table therefore stops the test program instead of failing
        // one row.
        qFatal("no window %s", qPrintable(name));
    }

    // Leaving out w and h fixes the position alone.
    void AddPlace(const char* window, const char* control, int x, int y, int w = kAny,
                  int h = kAny) {
        // QRect hands a negative size back unchanged: QRect(120, 40, -1, -1).width() is -1, so
        // kAny survives the trip through the table. The row is named after both strings, for
        // example "Form3 Letter2", which is how a failure is reported.
        QTest::addRow("%s %s", window, control) << window << control << QRect(x, y, w, h);
    }

private slots:
    void init() {
        // The locale is fixed so that the texts, and with them the measured sizes, don't depend on
        // the settings of the machine that runs the test.
        Program = std::make_unique<TDrillProgram>(
            [] { return QLocale(QLocale::Czech, QLocale::Czechia); });
    }
    void cleanup() { Program.reset(); }

    // Under a font configuration with one face, made by its CTest entry, that face is used.
    void setInTheExpectedFace() {
        const QString wanted = qEnvironmentVariable("EXPECT_FACE");
        // A variable that is unset and one that is set to nothing both read as empty, and both
        // skip the test.
        if (wanted.isEmpty()) QSKIP("runs under EXPECT_FACE set by its CTest entry");
        // QFontInfo tells which family was really matched, while QFont::family() would just repeat
        // the one asked for.
        QCOMPARE(QFontInfo(InterfaceFont(kWindowFontPixels)).family(), wanted);
    }

    void windowPlaces_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QRect>("outer");  // screen position and outer size
        // Worked through for this row: the outer 696 x 480 less 8 x 34 leaves a client area of 688
        // x 446, which is what w.size() must be.
        QTest::newRow("Form1") << "Form1" << QRect(175, 144, 696, 480);
        QTest::newRow("Form2") << "Form2" << QRect(231, 119, 824, 532);
        QTest::newRow("Form3") << "Form3" << QRect(50, 144, 929, 370);
        QTest::newRow("Form4") << "Form4" << QRect(75, 151, 927, 547);
        QTest::newRow("Form5") << "Form5" << QRect(52, 145, 926, 537);
        QTest::newRow("Form6") << "Form6" << QRect(106, 165, 929, 499);
        QTest::newRow("Form7") << "Form7" << QRect(49, 146, 926, 467);
        QTest::newRow("Form8") << "Form8" << QRect(50, 149, 925, 559);
    }
    // The window is not shown here, so the position compared is the one the program gave it,
    // before a window manager could move it.
    void windowPlaces() {
        QFETCH(QString, window);
        QFETCH(QRect, outer);
        QWidget& w = Window(window);
        // The title is compared with the same string that Window() looks the window up by.
        QCOMPARE(w.windowTitle(), window);
        QCOMPARE(w.pos(), outer.topLeft());
        // The client area is the outer size less a classic Windows frame and title bar.
        QCOMPARE(w.size(), outer.size() - QSize(8, 34));
    }

    void controlPlaces_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place");  // kAny: not fixed
        // Rows without a size leave it to the control, as here, where just the top left corner is
        // checked.
        AddPlace("Form1", "Label1", 120, 40);
        AddPlace("Form1", "Label3", 240, 112);
        AddPlace("Form1", "Button2", 264, 152, 137, 65);
        AddPlace("Form1", "Button1", 264, 232, 137, 57);
        AddPlace("Form1", "Image1", 56, 312, 177, 81);
        AddPlace("Form1", "Label4", 256, 312);
        AddPlace("Form1", "Label7", 256, 384);
        AddPlace("Form1", "Label2", 248, 432);

        AddPlace("Form2", "Label2", 24, 24);
        AddPlace("Form2", "Label1", 552, 16);
        AddPlace("Form2", "RadioButton1", 16, 56, 17, 17);
        AddPlace("Form2", "Memo1", 40, 56, 609, 49);
        AddPlace("Form2", "RadioButton2", 16, 120, 17, 17);
        AddPlace("Form2", "Memo2", 40, 112, 609, 73);
        AddPlace("Form2", "Button1", 232, 432, 129, 57);
        AddPlace("Form2", "Button2", 384, 432, 145, 57);
        AddPlace("Form2", "Status1", 664, 56);
        AddPlace("Form2", "Status6", 664, 360);

        AddPlace("Form3", "Label1", 8, 8);
        AddPlace("Form3", "Memo1", 24, 32, 825, 41);
        AddPlace("Form3", "Label2", 24, 88);
        AddPlace("Form3", "CheckBox1", 128, 112, 17, 17);
        AddPlace("Form3", "CheckBox8", 264, 136, 17, 17);
        // Here only the column is fixed: x must be 208, while y and the size are not compared.
        AddPlace("Form3", "Letter2", 208, kAny);
        AddPlace("Form3", "Image5", 424, kAny);
        AddPlace("Form3", "Label15", 504, 112);
        AddPlace("Form3", "Label18", 584, 140);
        AddPlace("Form3", "Label13", 16, 176);
        AddPlace("Form3", "CheckBox16", 40, 224, 17, 17);
        AddPlace("Form3", "CheckBox20", 608, 224, 17, 17);
        AddPlace("Form3", "Image16", 64, 216);
        AddPlace("Form3", "Image19", 496, 208);
        AddPlace("Form3", "Image20", 640, 200);
        AddPlace("Form3", "Label21", 832, 216);
        AddPlace("Form3", "Label22", 834, 238);
        AddPlace("Form3", "Label7", 24, 256);
        AddPlace("Form3", "Label30", 24, 288);
        AddPlace("Form3", "Label31", 240, 288);
        AddPlace("Form3", "Button3", 456, 296, 137, 33);
        AddPlace("Form3", "Button2", 600, 296, 145, 33);
        AddPlace("Form3", "Button1", 752, 296, 137, 33);

        AddPlace("Form4", "Memo1", 24, 32, 857, 73);
        AddPlace("Form4", "Label2", 24, 120);
        AddPlace("Form4", "CheckBox1", 128, 144, 17, 17);
        AddPlace("Form4", "Image1", 153, kAny);
        AddPlace("Form4", "Image5", 425, kAny);
        AddPlace("Form4", "Image9", 352, kAny);
        AddPlace("Form4", "CheckBox15", 400, 176, 17, 17);
        AddPlace("Form4", "Image15", 427, kAny);
        AddPlace("Form4", "CheckBox35", 400, 208, 17, 17);
        AddPlace("Form4", "Label40", 504, 216);
        AddPlace("Form4", "Label41", 584, 216);
        AddPlace("Form4", "Label13", 32, 240);
        AddPlace("Form4", "CheckBox16", 56, 288, 17, 17);
        AddPlace("Form4", "Image20", 616, 280);
        AddPlace("Form4", "Label21", 848, 280);
        AddPlace("Form4", "Label22", 850, 302);
        AddPlace("Form4", "CheckBox25", 632, 368, 17, 17);
        AddPlace("Form4", "Image25", 664, 360);
        AddPlace("Form4", "Label25", 848, 384);
        AddPlace("Form4", "Label29", 40, 424);
        AddPlace("Form4", "Label30", 40, 448);
        AddPlace("Form4", "Label31", 264, 448);
        AddPlace("Form4", "Button3", 480, 464, 137, 33);
        AddPlace("Form4", "Button1", 776, 464, 137, 33);

        AddPlace("Form5", "Memo1", 24, 32, 825, 49);
        AddPlace("Form5", "Label2", 24, 112);
        AddPlace("Form5", "Letter5", 425, kAny);
        AddPlace("Form5", "Label16", 584, 136);
        AddPlace("Form5", "Label13", 16, 176);
        AddPlace("Form5", "CheckBox19", 432, 224, 17, 17);
        AddPlace("Form5", "Image19", 464, 192);
        AddPlace("Form5", "CheckBox25", 584, 304, 17, 17);
        AddPlace("Form5", "Image25", 608, 296);
        AddPlace("Form5", "CheckBox26", 32, 384, 17, 17);
        AddPlace("Form5", "Image26", 56, 368);
        AddPlace("Form5", "Label27", 800, 376);
        AddPlace("Form5", "Label28", 800, 400);
        AddPlace("Form5", "Label29", 24, 424);
        AddPlace("Form5", "Label31", 240, 448);
        AddPlace("Form5", "Button3", 464, 464, 137, 33);

        AddPlace("Form6", "Memo1", 24, 32, 857, 49);
        AddPlace("Form6", "CheckBox6", 128, 152, 17, 17);
        AddPlace("Form6", "Label17", 504, 156);
        AddPlace("Form6", "Label13", 16, 200);
        AddPlace("Form6", "CheckBox20", 656, 248, 17, 17);
        AddPlace("Form6", "Image20", 680, 240);
        AddPlace("Form6", "CheckBox23", 304, 328, 17, 17);
        AddPlace("Form6", "CheckBox24", 480, 336, 17, 17);
        AddPlace("Form6", "Image24", 504, 320);
        AddPlace("Form6", "Label25", 832, 344);
        AddPlace("Form6", "Label29", 24, 384);
        AddPlace("Form6", "Label32", 24, 432);
        AddPlace("Form6", "Label33", 240, 432);
        AddPlace("Form6", "Button3", 464, 424, 137, 33);

        AddPlace("Form7", "Label13", 8, 184);
        AddPlace("Form7", "CheckBox16", 32, 232, 17, 17);
        AddPlace("Form7", "Image19", 536, 200);
        AddPlace("Form7", "Label22", 826, 246);
        AddPlace("Form7", "CheckBox21", 32, 312, 17, 17);
        AddPlace("Form7", "Image25", 648, 296);
        AddPlace("Form7", "Label24", 824, 304);
        AddPlace("Form7", "Label29", 24, 352);
        AddPlace("Form7", "Label33", 240, 400);
        AddPlace("Form7", "Button2", 608, 392, 145, 33);

        AddPlace("Form8", "Memo1", 24, 32, 825, 57);
        AddPlace("Form8", "Label2", 24, 96);
        AddPlace("Form8", "CheckBox10", 400, 136, 17, 17);
        AddPlace("Form8", "Label17", 504, 140);
        AddPlace("Form8", "CheckBox17", 208, 232, 17, 17);
        AddPlace("Form8", "Image17", 232, 224);
        AddPlace("Form8", "CheckBox30", 640, 392, 17, 17);
        AddPlace("Form8", "Image30", 664, 376);
        AddPlace("Form8", "Label27", 832, 384);
        AddPlace("Form8", "Label28", 832, 408);
        AddPlace("Form8", "Label29", 24, 432);
        AddPlace("Form8", "Label5", 24, 504);
        AddPlace("Form8", "Label8", 240, 504);
        AddPlace("Form8", "Button1", 760, 472, 137, 33);
    }
    void controlPlaces() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QRect, place);
        // geometry() is relative to the control's parent, so where the window stands on the screen
        // has no influence.
        const QRect actual = Child(Window(window), control)->geometry();
        // QCOMPARE leaves the method at the first mismatch, so a control that is wrong in several
        // values reports just the first, in the order x, y, width, height.
        QCOMPARE(actual.x(), place.x());
        if (place.y() != kAny) QCOMPARE(actual.y(), place.y());
        if (place.width() != kAny) QCOMPARE(actual.width(), place.width());
        if (place.height() != kAny) QCOMPARE(actual.height(), place.height());
    }

    // Captions such as "10⁻⁶ [1/h]" need glyphs that not every face has; the face in use, or
    // one it falls back on, must draw each of them.
    void valueCaptionsHaveEveryGlyph_data() {
        QTest::addColumn<int>("task");
        for (int task = 1; task <= kExerciseCount; ++task) QTest::addRow("task %d", task) << task;
    }
    void valueCaptionsHaveEveryGlyph() {
        QFETCH(int, task);
        QWidget& window = Program->exerciseWindow(task);
        // The number of rows comes from a newly made exercise, not from the labels found in the
        // window, so a caption that the window lacks can't shorten the loop.
        const std::size_t rows = MakeExercise(task).ValueRows.size();
        for (std::size_t r = 0; r < rows; ++r) {
            auto* caption = Child<QLabel>(window, LabelName(kValueCaptionLabels.at(r)));
            const QFontMetrics metrics(caption->font());
            // Going by code points keeps a character outside the basic plane in one piece, where
            // QChar would split it into two surrogates. In "10⁻⁶" the raised minus and the raised
            // six are each looked up separately.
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
        // The state is not used for these two windows, as the cast to TExerciseWindow fails for
        // them. They are checked just as they open.
        QTest::newRow("Form1") << "Form1" << 0;
        QTest::newRow("Form2") << "Form2" << 0;
        // The order is part of the test: nothingClippedOrCovered compares the index with the
        // literals 0, 2, 3, 4 and 5, so a name inserted in the middle would shift the meaning of
        // those after it.
        const char* states[] = {"fresh", "marked", "solved", "wrong", "help", "worked solution"};
        for (int task = 1; task <= kExerciseCount; ++task)
            for (int state = 0; state < int(std::size(states)); ++state)
                QTest::addRow("%s %s", qPrintable(ExerciseWindowName(task)), states[state])
                    << ExerciseWindowName(task) << state;
    }
    void nothingClippedOrCovered() {
        QFETCH(QString, window);
        QFETCH(int, state);
        // A pointer, because the worked solution state later switches it to another window.
        QWidget* shownWindow = &Window(window);
        if (auto* exercise = qobject_cast<TExerciseWindow*>(shownWindow)) {
            exercise->reset();
            exercise->show();
            // A reference to the window's own exercise, so it follows the clicks made below.
            const TExercise& ex = exercise->exercise();
            // The worked solution is opened from a solved exercise, so state 5 ticks the right box
            // in each row just as state 2 does.
            if (state == 2 || state == 5) {
                for (std::size_t r = 0; r < ex.RowCount(); ++r)
                    ClickBoxes(*exercise, {ex.Row(r).Cells[ex.Row(r).Correct].Box});
            }
            // The list of boxes is computed once, before the first click, so the clicks can't
            // change which boxes are chosen.
            if (state == 3)
                for (int box : LongestExplanationBoxes(ex))
                    Click(*exercise, QStringLiteral("CheckBox%1").arg(box));
            // Fresh makes no check, wrong and help make kChecksBeforeHelp, and marked, solved and
            // worked solution make one. Marked and help tick nothing beforehand, so their checks
            // fail.
            const int checks = state == 0                  ? 0
                               : state == 3 || state == 4 ? TExercise::kChecksBeforeHelp
                                                          : 1;
            for (int i = 0; i < checks; ++i) Click(*exercise, "Button3");
            if (state == 5) shownWindow = exercise->openWorkedSolution();
        }
        // Needed before measuring, since isVisible() is false for the children of a window that
        // has not been shown.
        shownWindow->show();
        // The worked solution lays its controls out on a page, which its window scrolls on a
        // small screen; that page must fit the window, and its controls the page.
        QWidget* page = shownWindow->findChild<QWidget*>("Page", Qt::FindDirectChildrenOnly);
        // Both rectangles are in the window's coordinates. A window without a direct child named
        // "Page" is measured itself.
        if (page) QVERIFY(shownWindow->rect().contains(page->geometry()));
        QWidget& w = page ? *page : *shownWindow;

        // Guards against passing for nothing: on a page with no visible controls there would be
        // nothing to clip or overlap, so at least two must be showing.
        if (page) {
            int shown = 0;
            for (QWidget* c : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                shown += c->isVisible();
            QVERIFY(shown > 1);
        }
        // An empty text means that no fault was found; otherwise the text becomes the failure
        // message.
        const QString fault = LayoutFault(w);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after
// it. QTEST_MAIN supplies the application object that widgets need.
QTEST_MAIN(TLayoutTest)
#include "layout_test.moc"
