// One exercise window on its own: every way a box can change runs the row rule once, showing
// the exercise never counts as a click, and a screen reader can name every box.
#include "ui/windows/exercise_window.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <memory>

#include "engine/glossary.h"
#include "engine/symbol_tex.h"
#include "exercises/exercises.h"
#include "ui/look/look.h"
#include "ui/formulas/formula_view.h"
#include "ui/formulas/type_sizes.h"
#include "ui/windows/symbol_boxes.h"
#include "window_probe.h"

using namespace drill;
using namespace drill::test;

namespace {

// A symbol's words as the glossary has them.
QString Spoken(const char* tex) { return QString::fromUtf8(Term(TSymbol{tex}).Spoken); }

}  // namespace

namespace {

enum class TChange { MouseClick, Space, ToggleAction, Toggle };

void Change(QCheckBox* box, TChange how) {
    switch (how) {
        case TChange::MouseClick:
            QTest::mouseClick(box, Qt::LeftButton);
            break;
        case TChange::Space:
            QTest::keyClick(box, Qt::Key_Space);
            break;
        case TChange::ToggleAction:
            QAccessible::queryAccessibleInterface(box)->actionInterface()->doAction(
                QAccessibleActionInterface::toggleAction());
            break;
        case TChange::Toggle:
            box->toggle();
            break;
    }
}

}  // namespace

Q_DECLARE_METATYPE(TChange)

class TExerciseWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TExerciseWindow> Window;

    void Open(int task) { Window = OpenExercise(task); }
    QCheckBox* Box(int number) { return test::Box(*Window, number); }
    // The boxes show the exercise, box for box.
    void VerifyMirrored() {
        const TExercise& exercise = Window->exercise();
        for (std::size_t r = 0; r < exercise.RowCount(); ++r)
            for (const TChoiceCell& cell : exercise.Row(r).Cells)
                QCOMPARE(Box(cell.Box)->isChecked(), cell.Checked);
    }

private slots:
    void cleanup() { Window.reset(); }

    void everyChangeOfABoxFollowsTheRowRule_data() {
        QTest::addColumn<TChange>("how");
        QTest::newRow("mouse click") << TChange::MouseClick;
        QTest::newRow("Space") << TChange::Space;
        QTest::newRow("screen reader's toggle action") << TChange::ToggleAction;
        QTest::newRow("toggled without a click") << TChange::Toggle;
    }
    void everyChangeOfABoxFollowsTheRowRule() {
        QFETCH(TChange, how);
        Open(1);
        ClickBoxes(*Window, {1});

        Change(Box(2), how);  // moves the tick of row 1 to box 2
        QVERIFY(Box(2)->isChecked());
        QVERIFY(!Box(1)->isChecked());
        QVERIFY(Window->exercise().Row(0).Cells[1].Checked);
        VerifyMirrored();

        Change(Box(2), how);  // and takes it away again
        QVERIFY(!Box(2)->isChecked());
        VerifyMirrored();
    }

    void showingTheExerciseIsNoClick() {
        Open(1);
        ClickBoxes(*Window, {5, 8, 19});
        Click(*Window, "checkButton");
        QVERIFY(Window->exercise().Solved());
        Window->reset();
        for (QCheckBox* box : Window->findChildren<QCheckBox*>()) QVERIFY(!box->isChecked());
        VerifyMirrored();
        QVERIFY(Child(*Window, "checkButton")->isVisible());
    }

    void marksFollowTheLastCheckOnly() {
        Open(1);
        ClickBoxes(*Window, {5});
        Click(*Window, "checkButton");
        QCOMPARE(VisibleLabelsReading(*Window, "ŠPATNĚ"),
                 (QStringList{"stepRow[1].negativeMark", "valueRow[2].negativeMark"}));
        ClickBoxes(*Window, {5, 8});  // changes of boxes leave the marks alone
        QCOMPARE(VisibleLabelsReading(*Window, "SPRÁVNĚ"), QStringList{"valueRow[1].positiveMark"});
        Click(*Window, "checkButton");
        QCOMPARE(VisibleLabelsReading(*Window, "ŠPATNĚ"),
                 (QStringList{"stepRow[1].negativeMark", "valueRow[1].negativeMark"}));
    }

    void accessibleNames_data() {
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("name");
        QTest::newRow("picture in a value row")
            << 1 << 5 << "0,9: " + Spoken(R"(R_\mathrm{S})");
        QTest::newRow("letter in a value row") << 1 << 8 << "10: N";
        QTest::newRow("another letter") << 2 << 8 << "30: R";
        QTest::newRow("formula in a step row")
            << 1 << 19
            << "1. krok: " + Spoken(R"(R_0 = \sqrt[N]{R_\mathrm{S}})");
        QTest::newRow("squeezed box")
            << 4 << 24
            << "2. krok: " + Spoken(R"(R(t) = \mathrm{e}^{-\lambda t})");
        // Captions with written notation are said in words.
        QTest::newRow("power of ten") << 2 << 11 << "10 na minus šestou za hodinu: lambda";
        QTest::newRow("rate") << 3 << 1 << "0,0001818 za hodinu: lambda";
        QTest::newRow("hours") << 6 << 10 << "500 hodin: t";
    }
    void accessibleNames() {
        QFETCH(int, task);
        QFETCH(int, box);
        QFETCH(QString, name);
        Open(task);
        QCOMPARE(QAccessible::queryAccessibleInterface(Box(box))->text(QAccessible::Name), name);
    }

    // Every symbol beside a value box is composed by the formulas' composer at the one type
    // size of symbols, a letter from the TeX it has in the formulas, and is said as before:
    // the letter itself, a picture's glossary words.
    void valueRowSymbolsAreComposedAlike_data() {
        QTest::addColumn<int>("task");
        for (int task = 1; task <= kExerciseCount; ++task) QTest::addRow("task %d", task) << task;
    }
    void valueRowSymbolsAreComposedAlike() {
        QFETCH(int, task);
        Open(task);
        const TExercise& exercise = Window->exercise();
        for (std::size_t r = 0; r < exercise.ValueRows.size(); ++r)
            for (std::size_t c = 0; c < kCellsPerRow; ++c) {
                const TSymbol& symbol = exercise.Row(r).Cells[c].Symbol;
                QWidget* view = Child(*Window, RowPartName(exercise, r, "symbol", c));
                const QString where = view->objectName();
                QCOMPARE(QAccessible::queryAccessibleInterface(view)->text(QAccessible::Name),
                         QString::fromUtf8(Term(symbol).Spoken));
                const auto* composed = qobject_cast<TFormulaView*>(view);
                QVERIFY2(composed, qPrintable(where + " is no composed symbol"));
                QCOMPARE(composed->tex(), SymbolTex(symbol));
                QCOMPARE(composed->typeSize(), kSymbolTypeSize);
                // A symbol of the course stands in its room, a letter in its glyph's pixels.
                const std::optional<QSize> room = SymbolBox(symbol.Tex);
                QCOMPARE(composed->place().has_value(), room.has_value());
                if (room) {
                    QCOMPARE(view->size(), *room);
                    QCOMPARE(composed->place()->TypeSize, kSymbolTypeSize);
                }
            }
    }

    // Labels, boxes and pictures are found by name; two controls of one name would hide one.
    void everyControlHasANameOfItsOwn_data() {
        QTest::addColumn<int>("task");
        for (int task = 1; task <= kExerciseCount; ++task) QTest::addRow("task %d", task) << task;
    }
    void everyControlHasANameOfItsOwn() {
        QFETCH(int, task);
        Open(task);
        QStringList names;
        for (QWidget* control : Window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            names << control->objectName();
        QVERIFY(!names.contains(QString()));
        const qsizetype all = names.size();
        names.removeDuplicates();
        QCOMPARE(names.size(), all);
    }

    void marksAndResultsArePlainText() {
        Open(6);
        for (const char* name :
             {"valueRow[1].positiveMark", "valueRow[1].negativeMark", "stepRow[3].positiveMark",
              "resultsHeading", "resultCaption[3]", "resultValue[3]"})
            QCOMPARE(Child<QLabel>(*Window, name)->textFormat(), Qt::PlainText);
    }

    // A symbol or formula stands for its box: a click on it ticks that box, focus included, by
    // the row rule (the tick moves there from another box of the row), and a second click takes
    // the tick away. In every task, laid out and shuffled.
    void aClickOnASymbolClicksItsBox_data() {
        QTest::addColumn<int>("task");
        QTest::addColumn<bool>("shuffled");
        for (int task = 1; task <= kExerciseCount; ++task)
            for (bool shuffled : {false, true})
                QTest::addRow("task %d%s", task, shuffled ? " shuffled" : "") << task << shuffled;
    }
    void aClickOnASymbolClicksItsBox() {
        QFETCH(int, task);
        QFETCH(bool, shuffled);
        Open(task);
        if (shuffled) Window->reset(Seeded(static_cast<unsigned>(task)));
        const TExercise& exercise = Window->exercise();
        for (std::size_t r = 0; r < exercise.RowCount(); ++r)
            for (std::size_t c = 0; c < kCellsPerRow; ++c) {
                const TChoiceRow& row = exercise.Row(r);
                const std::size_t other = (c + 1) % kCellsPerRow;
                ClickBoxes(*Window, {row.Cells[other].Box});
                // The symbol now beside the box of cell c is laid-out symbol Arrangement[c].
                QWidget* symbol =
                    Child(*Window, RowPartName(exercise, r, "symbol", row.Arrangement[c]));
                QTest::mouseClick(symbol, Qt::LeftButton);
                const QString where = symbol->objectName();
                QVERIFY2(Box(row.Cells[c].Box)->isChecked(), qPrintable(where));
                QVERIFY2(!Box(row.Cells[other].Box)->isChecked(), qPrintable(where));
                QVERIFY2(Box(row.Cells[c].Box)->hasFocus(), qPrintable(where));
                QVERIFY(row.Cells[c].Checked);
                QTest::mouseClick(symbol, Qt::LeftButton);
                QVERIFY2(!Box(row.Cells[c].Box)->isChecked(), qPrintable(where));
                VerifyMirrored();
            }
    }

    // What a mark says holds for the answer it judged: a change after a failed check dims that
    // row's mark alone, one after solving dims the results too and says so in the hint line,
    // and the next check or a reset draws everything as it was. In every task.
    void outOfDateMarksAreDrawnDimmed_data() {
        QTest::addColumn<int>("task");
        for (int task = 1; task <= kExerciseCount; ++task) QTest::addRow("task %d", task) << task;
    }
    void outOfDateMarksAreDrawnDimmed() {
        QFETCH(int, task);
        Open(task);
        const TExercise& exercise = Window->exercise();
        const QString outOfDate = QStringLiteral("Platí pro stav při poslední kontrole.");
        const QString changed =
            QStringLiteral("Řešení bylo po kontrole změněno – výsledky patří k původnímu řešení.");
        const auto mark = [&](std::size_t r, const char* part) {
            return Child<QLabel>(*Window, RowPartName(exercise, r, part));
        };
        // The rows whose visible mark is drawn dimmed.
        const auto dimmedRows = [&] {
            QList<int> rows;
            for (std::size_t r = 0; r < exercise.RowCount(); ++r)
                for (const char* part : {"positiveMark", "negativeMark"}) {
                    QLabel* label = mark(r, part);
                    if (!label->isVisible()) continue;
                    const QRgb shown = label->palette().color(QPalette::WindowText).rgb();
                    const bool dimmed = shown != (part[0] == 'p' ? kYellow : kDeepRed);
                    if (dimmed) rows << int(r);
                    // A description that disagrees shows as a row number below zero.
                    if (label->accessibleDescription().startsWith(outOfDate) != dimmed)
                        rows << -1 - int(r);
                }
            return rows;
        };
        const auto resultsDimmed = [&] {
            return Child<QLabel>(*Window, "resultValue[1]")
                       ->palette()
                       .color(QPalette::WindowText)
                       .rgb() != kWhite;
        };
        const auto right = [&](std::size_t r) {
            return exercise.Row(r).Cells[exercise.Row(r).Correct].Box;
        };

        Click(*Window, "checkButton");  // every row wrong
        for (std::size_t r = 0; r < exercise.RowCount(); ++r) {
            ClickBoxes(*Window, {right(r)});
            QCOMPARE(dimmedRows(), QList<int>{int(r)});
            // The eye reads what the ear hears: the changed row's hint line and tooltip say
            // that their explanation speaks of the last check.
            auto* hint = Child<QLabel>(*Window, "hint");
            QVERIFY2(hint->text().contains(outOfDate), qPrintable(hint->text()));
            QVERIFY2(hint->accessibleName().contains(outOfDate),
                     qPrintable(hint->accessibleName()));
            QVERIFY2(mark(r, "negativeMark")->toolTip().contains(outOfDate),
                     qPrintable(mark(r, "negativeMark")->toolTip()));
            ClickBoxes(*Window, {right(r)});  // back as it was judged
            QCOMPARE(dimmedRows(), QList<int>{});
        }
        ClickBoxes(*Window, {right(0)});
        Click(*Window, "checkButton");  // a check draws every mark as it is again
        QCOMPARE(dimmedRows(), QList<int>{});

        for (std::size_t r = 1; r < exercise.RowCount(); ++r) ClickBoxes(*Window, {right(r)});
        Click(*Window, "checkButton");
        QVERIFY(exercise.Solved());
        QVERIFY(!resultsDimmed());
        QVERIFY(!Child(*Window, "hint")->isVisible());
        for (std::size_t r = 0; r < exercise.RowCount(); ++r) {
            ClickBoxes(*Window, {right(r)});
            QCOMPARE(dimmedRows(), QList<int>{int(r)});
            QVERIFY(resultsDimmed());
            QVERIFY(Child(*Window, "hint")->isVisible());
            QCOMPARE(Child<QLabel>(*Window, "hint")->text(), TypesetRich(changed));
            QVERIFY(exercise.Solved());  // the task stays solved
            ClickBoxes(*Window, {right(r)});
            QVERIFY(!resultsDimmed());
            QVERIFY(!Child(*Window, "hint")->isVisible());
        }
        ClickBoxes(*Window, {right(0)});
        Window->reset();  // a reset draws the marks, hidden now, and the results as they were
        QCOMPARE(dimmedRows(), QList<int>{});
        QVERIFY(!resultsDimmed());
        QVERIFY(!Child(*Window, "hint")->isVisible());
    }

    // Opening a task puts the focus on its first box, whatever had it before.
    void openingFocusesTheFirstBox() {
        Open(3);
        Window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Window.get()));
        const QString first = RowPartName(Window->exercise(), 0, "box", 0);
        QCOMPARE(Window->focusWidget()->objectName(), first);
        Child(*Window, "backToSelectionButton")->setFocus();
        Window->reset();
        QCOMPARE(Window->focusWidget()->objectName(), first);
    }
};

QTEST_MAIN(TExerciseWindowTest)
#include "exercise_window_test.moc"
