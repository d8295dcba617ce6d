// Every window on the screen it is run with (see CMakeLists.txt): on the available area, at its
// laid-out place and size where that fits, and every control reachable where it does not.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <utility>
#include <vector>

#include "exercises/compiled_tasks.h"
#include "exercises/exercises.h"
#include "ui/windows/application.h"
#include "ui/windows/exercise_window.h"
#include "ui/windows/layout_grid.h"
#include "ui/windows/main_window.h"
#include "ui/windows/selection_window.h"
#include "ui/windows/window_names.h"
#include "ui/windows/worked_solution_window.h"
#include "window_probe.h"

using namespace drill;
using namespace drill::test;

namespace {

bool IsScrollBar(const QWidget& w) { return qobject_cast<const QScrollBar*>(&w) != nullptr; }

// The part of the window that shows controls, between the scroll bars if there are any.
QRect View(QWidget& window) {
    QRect view = window.rect();
    for (QScrollBar* bar : window.findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
        if (!bar->isVisible()) continue;
        if (bar->orientation() == Qt::Horizontal)
            view.setBottom(bar->y() - 1);
        else
            view.setRight(bar->x() - 1);
    }
    return view;
}

QList<QWidget*> VisibleControls(QWidget& window) {
    QList<QWidget*> controls;
    for (QWidget* c : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c->isVisible() && !IsScrollBar(*c)) controls << c;
    return controls;
}

// Where every control but the scroll bars stands, from the window's heading.
QHash<QString, QPoint> Places(QWidget& window) {
    const QPoint heading = Child(window, "heading")->pos();
    QHash<QString, QPoint> places;
    for (QWidget* c : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!IsScrollBar(*c)) places.insert(c->objectName(), c->pos() - heading);
    return places;
}

// Every row right, then every result wrong twice, a power of ten off: each field's message
// and its hint's formula stand in the room under the buttons.
void ShowEveryResultsHint(TExerciseWindow& window) {
    const TExercise& exercise = window.exercise();
    for (std::size_t r = 0; r < exercise.RowCount(); ++r) {
        const TChoiceRow& row = exercise.Row(r);
        Child<QCheckBox>(window, BoxName(exercise, row.Cells[row.Correct].Box))->click();
    }
    Click(window, "checkButton");
    for (double factor : {100.0, 10.0}) {
        for (std::size_t i = 0; i < exercise.Results.size(); ++i) {
            auto* field = Child<QLineEdit>(window, IndexedName("resultField", i + 1));
            field->setText(QString::number(exercise.Results[i].Compute() * factor, 'g', 6));
            emit field->textEdited(field->text());
        }
        Click(window, "checkButton");
    }
}

// Values a bar passes through when dragged from end to end in half pages.
QList<int> Stops(const QScrollBar* bar) {
    QList<int> stops{0};
    if (!bar || !bar->isVisible()) return stops;
    for (int v = bar->pageStep() / 2; v < bar->maximum(); v += bar->pageStep() / 2) stops << v;
    stops << bar->maximum();
    return stops;
}

}  // namespace

class TScreenFitTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TDrillProgram> Program;
    std::unique_ptr<TWorkedSolutionWindow> Solution;
    std::unique_ptr<TExerciseWindow> VariantWindow;

    // -1 main, 0 selection, else task `index`'s window or, with `solution`, its worked
    // solution; with a variant, the window with the variant's numbers or its worked solution.
    QWidget& Window(int index, int variant = 0, bool hints = false, bool solution = false) {
        if (index < 0) return Program->mainWindow();
        if (index == 0) return Program->selectionWindow();
        TExerciseWindow* exercise = &Program->exerciseWindow(index);
        if (variant != 0) {
            const TExercise numbers = MakeVariant(index, variant);
            VariantWindow = std::make_unique<TExerciseWindow>(numbers, WindowLayout(numbers),
                                                              [] { return TNumberFormat{","}; });
            exercise = VariantWindow.get();
            if (hints) ShowEveryResultsHint(*exercise);
        }
        if (!solution) return *exercise;
        Solution = std::make_unique<TWorkedSolutionWindow>(exercise->exercise(),
                                                           Program->numberFormat(), exercise);
        return *Solution;
    }

private slots:
    void init() { Program = CzechProgram(); }
    void cleanup() {
        Solution.reset();
        VariantWindow.reset();
        Program.reset();
    }

    void everyWindow_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("hints");
        QTest::addColumn<bool>("solution");
        QTest::newRow("mainWindow") << -1 << 0 << false << false;
        QTest::newRow("selectionWindow") << 0 << 0 << false << false;
        const std::vector<int> tasks = CompiledTasks().Numbers();
        for (const int task : tasks)
            QTest::newRow(qPrintable(ExerciseWindowName(task))) << task << 0 << false << false;
        for (const int task : tasks)
            QTest::addRow("worked solution %d", task) << task << 0 << false << true;
        // A variant's window is taller, with room for the typed results' messages: empty, and
        // with every result's message and hint.
        for (const int task : tasks) {
            QTest::addRow("%s variant 4711", qPrintable(ExerciseWindowName(task)))
                << task << 4711 << false << false;
            QTest::addRow("%s variant 4711 hinted", qPrintable(ExerciseWindowName(task)))
                << task << 4711 << true << false;
        }
        // The widest and the tallest worked solutions of all the variants (found by opening
        // every one; task 4's are the course's size), and task 2's variant 442, whose long
        // first step goes on two lines.
        for (const auto& [task, variant] : {std::pair{1, 1}, std::pair{2, 14}, std::pair{2, 442},
                                            std::pair{3, 21}, std::pair{5, 1}, std::pair{6, 11}})
            QTest::addRow("worked solution %d variant %d", task, variant)
                << task << variant << false << true;
    }

    void everyWindow() {
        QFETCH(int, index);
        QFETCH(int, variant);
        QFETCH(bool, hints);
        QFETCH(bool, solution);
        QWidget& w = Window(index, variant, hints, solution);
        const QRect laidOut(w.pos(), w.size());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (hints) QVERIFY(Child(w, "hintFormula[1]")->isVisible());
        const QRect room = w.screen()->availableGeometry();
        QVERIFY2(room.contains(w.frameGeometry()),
                 qPrintable(QStringLiteral("%1 leaves the screen").arg(w.objectName())));

        const QSize frame = w.frameGeometry().size() - w.size();
        const bool fitsWhole = room.size().expandedTo(laidOut.size() + frame) == room.size();
        if (qEnvironmentVariableIsSet("EXPECT_WHOLE")) QVERIFY(fitsWhole);
        if (fitsWhole) QCOMPARE(w.size(), laidOut.size());
        // Platforms differ in whether a window moved to a place puts its frame or its client
        // area there; either way it has not been moved away.
        // The worked solution has no place of its own: it opens over its exercise window.
        const bool placed = !solution;
        if (placed && room.contains(QRect(laidOut.topLeft(), laidOut.size() + frame)))
            QVERIFY(w.pos() == laidOut.topLeft() || w.geometry().topLeft() == laidOut.topLeft());

        // Dragging the bars over their whole range shows every part of every control.
        auto* across = w.findChild<QScrollBar*>("horizontalScrollBar");
        auto* down = w.findChild<QScrollBar*>("verticalScrollBar");
        const auto scrolled = [&] {
            return QPoint(across ? across->value() : 0, down ? down->value() : 0);
        };
        const QList<QWidget*> controls = VisibleControls(w);
        QHash<QWidget*, QRegion> seen;  // in unscrolled coordinates
        for (int x : Stops(across)) {
            for (int y : Stops(down)) {
                if (across) across->setValue(x);
                if (down) down->setValue(y);
                for (QWidget* c : controls)
                    seen[c] += (View(w) & c->geometry()).translated(scrolled());
            }
        }
        for (QWidget* c : controls) {
            const QRect whole = c->geometry().translated(scrolled());
            QVERIFY2(seen[c].intersected(whole) == QRegion(whole),
                     qPrintable(c->objectName() + " cannot be reached whole"));
        }
    }

    // A click, or a new opening in a new order, in a scrolled window puts the rows' boxes and
    // symbols where the scrolling put everything else.
    void rowsFollowTheScrolling() {
        QWidget& w = Window(2);
        auto& exercise = static_cast<TExerciseWindow&>(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* across = w.findChild<QScrollBar*>("horizontalScrollBar");
        auto* down = w.findChild<QScrollBar*>("verticalScrollBar");
        if (!across || !(across->isVisible() || down->isVisible()))
            QSKIP("the window fits this screen whole");
        across->setValue(across->maximum());
        down->setValue(down->maximum());

        const QHash<QString, QPoint> scrolled = Places(w);
        ClickBoxes(exercise, {16});
        QCOMPARE(Places(w), scrolled);
        exercise.reset(Seeded(3));
        const QHash<QString, QPoint> shuffledScrolled = Places(w);
        across->setValue(0);
        down->setValue(0);
        exercise.reset(Seeded(3));
        QCOMPARE(Places(w), shuffledScrolled);
    }

    // Tab reaches a control out of view: it scrolls into view.
    void focusBringsAControlIntoView() {
        QWidget& w = Window(2);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* check = Child<QPushButton>(w, "checkButton");
        check->setFocus(Qt::TabFocusReason);
        QVERIFY2(View(w).contains(check->geometry()), qPrintable(w.objectName()));
        auto* main = Child<QPushButton>(w, "backToMainButton");
        main->setFocus(Qt::TabFocusReason);
        QVERIFY(View(w).contains(main->geometry()));
    }
};

QTEST_MAIN(TScreenFitTest)
#include "screen_fit_test.moc"
