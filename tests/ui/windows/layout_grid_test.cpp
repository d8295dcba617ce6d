// A task the course has no hand-made layout for (a teacher's own) gets a window on the course
// windows' grid: nothing runs into anything or leaves the window or the screen, in any state,
// and it is read and walked by keyboard as the course's windows are.
#include "ui/windows/layout_grid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <memory>

#include "engine/explanation.h"
#include "engine/result_symbol.h"
#include "exercises/exercises.h"
#include "layout_probe.h"
#include "ui/look/control_names.h"
#include "ui/look/look.h"
#include "ui/look/screen_fit.h"
#include "ui/windows/exercise_window.h"
#include "window_probe.h"

using namespace drill;
using namespace drill::test;

namespace {

constexpr int kTeachersTask = 7;
constexpr int kVariant = 4711;

// An exercise of `values` value rows, `steps` step rows and `results` results, taken from the
// course's tasks: task 2 has five value rows, tasks 6 and 2 five steps between them, task 6
// three results. A variant types its results.
TExercise Composed(std::size_t values, std::size_t steps, std::size_t results, bool typed) {
    const auto make = [typed](int task) {
        return typed ? MakeVariant(task, kVariant) : MakeExercise(task);
    };
    const TExercise two = make(2);
    TExercise exercise = make(6);
    exercise.Number = kTeachersTask;
    exercise.ValueRows.assign(two.ValueRows.begin(), two.ValueRows.begin() + long(values));
    std::vector<TChoiceRow> allSteps = exercise.StepRows;
    allSteps.insert(allSteps.end(), two.StepRows.begin(), two.StepRows.end());
    exercise.StepRows.assign(allSteps.begin(), allSteps.begin() + long(steps));
    for (std::size_t s = 0; s < steps; ++s)
        exercise.StepRows[s].Caption = std::to_string(s + 1) + ". krok";
    exercise.Results.resize(results);
    exercise.ResetExercise();
    return exercise;
}

QCheckBox* RowBox(TExerciseWindow& window, std::size_t row, std::size_t cell) {
    return Child<QCheckBox>(window, RowPartName(window.exercise(), row, "box", cell));
}

// Ticks in every row its right box, or the box beside it.
void TickEveryRow(TExerciseWindow& window, bool right) {
    for (std::size_t r = 0; r < window.exercise().RowCount(); ++r) {
        const std::size_t correct = window.exercise().Row(r).Correct;
        QTest::mouseClick(RowBox(window, r, right ? correct : (correct + 1) % kCellsPerRow),
                          Qt::LeftButton);
    }
}

}  // namespace

class TLayoutGridTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TExerciseWindow> Window;

    TExerciseWindow& Open(const TExercise& exercise) {
        Window = std::make_unique<TExerciseWindow>(exercise, WindowLayout(exercise),
                                                   [] { return TNumberFormat{","}; });
        Window->show();
        if (!QTest::qWaitForWindowExposed(Window.get())) qFatal("the window is not shown");
        return *Window;
    }

    static void AddShapes() {
        QTest::addColumn<int>("values");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("results");
        QTest::addColumn<bool>("typed");
        QTest::newRow("3 values, 3 steps, 3 results") << 3 << 3 << 3 << false;
        QTest::newRow("3 values, 3 steps, 3 typed results") << 3 << 3 << 3 << true;
        QTest::newRow("5 values, 4 steps, 3 results") << 5 << 4 << 3 << false;
        QTest::newRow("1 value, 1 step, 1 typed result") << 1 << 1 << 1 << true;
    }

    TExercise Shape() {
        QFETCH(int, values);
        QFETCH(int, steps);
        QFETCH(int, results);
        QFETCH(bool, typed);
        return Composed(std::size_t(values), std::size_t(steps), std::size_t(results), typed);
    }

private slots:
    void cleanup() { Window.reset(); }

    void onlyTheCoursesTasksHaveAHandMadeLayout() {
        for (int task = 1; task <= kExerciseCount; ++task) QVERIFY(CourseLayout(task));
        QVERIFY(!CourseLayout(0));
        QVERIFY(!CourseLayout(kTeachersTask));
        // A course task's window keeps its own layout.
        QCOMPARE(WindowLayout(MakeExercise(4)).OuterSize, ExerciseLayout(4).OuterSize);
    }

    void nothingRunsIntoAnythingInAnyState_data() { AddShapes(); }
    void nothingRunsIntoAnythingInAnyState() {
        TExerciseWindow& w = Open(Shape());
        QCOMPARE(LayoutFault(w), QString());
        // Every row wrong: every ŠPATNĚ mark and the hint line.
        TickEveryRow(w, false);
        Click(w, "checkButton");
        QVERIFY(Child(w, "hint")->isVisible());
        QCOMPARE(LayoutFault(w), QString());
        // In a new order of the symbols the step rows are laid out again from their widths.
        w.reset(Seeded(3));
        TickEveryRow(w, false);
        Click(w, "checkButton");
        QCOMPARE(LayoutFault(w), QString());
        // Every row right: the marks and the results.
        w.reset();
        TickEveryRow(w, true);
        Click(w, "checkButton");
        QVERIFY(Child(w, "resultsHeading")->isVisible());
        QCOMPARE(LayoutFault(w), QString());
        if (!w.exercise().TypesResults()) return;
        // Every result wrong twice, a power of ten off: the marks, the messages and the hints'
        // formulas.
        for (double factor : {100.0, 10.0}) {
            for (std::size_t i = 0; i < w.exercise().Results.size(); ++i) {
                auto* field = Child<QLineEdit>(w, IndexedName("resultField", i + 1));
                field->setText(QString::number(w.exercise().Results[i].Compute() * factor, 'g', 6));
                emit field->textEdited(field->text());
            }
            Click(w, "checkButton");
        }
        QVERIFY(Child(w, "hintFormula[1]")->isVisible());
        QCOMPARE(LayoutFault(w), QString());
    }

    // On each screen the tests are run with (see CMakeLists.txt) the window is seen whole.
    void fitsTheScreenWhole_data() { AddShapes(); }
    void fitsTheScreenWhole() {
        const TExercise exercise = Shape();
        const TExerciseLayout layout = WindowLayout(exercise);
        TExerciseWindow& w = Open(exercise);
        const QRect room = w.screen()->availableGeometry();
        QVERIFY2(room.contains(w.frameGeometry()), qPrintable(Describe(w, w.frameGeometry())));
        // Not shrunk to the screen: no scroll bar is needed.
        QCOMPARE(w.size().width(), layout.OuterSize.width() - kWindowFrame.width());
        QVERIFY(w.size().height() >= layout.OuterSize.height() - kWindowFrame.height());
        for (const char* bar : {"horizontalScrollBar", "verticalScrollBar"}) {
            const QWidget* scroll = w.findChild<QWidget*>(bar);
            QVERIFY(!scroll || !scroll->isVisible());
        }
    }

    // As the course's windows: the text, the rows' boxes in check order, the fields, then the
    // commands.
    void keyboardGoesRowsResultsButtons_data() { AddShapes(); }
    void keyboardGoesRowsResultsButtons() {
        TExerciseWindow& w = Open(Shape());
        const TExercise& exercise = w.exercise();
        QStringList expected{"taskText"};
        for (std::size_t r = 0; r < exercise.RowCount(); ++r)
            for (std::size_t c = 0; c < kCellsPerRow; ++c)
                expected << RowPartName(exercise, r, "box", c);
        if (exercise.TypesResults())
            for (std::size_t i = 0; i < exercise.Results.size(); ++i)
                expected << IndexedName("resultField", i + 1);
        expected << "solutionButton"
                 << "checkButton"
                 << "backToSelectionButton"
                 << "backToMainButton";
        // The chain also holds the controls' own parts, such as the text's viewport.
        QStringList chain;
        QWidget* const first = Child(w, "taskText");
        QWidget* at = first;
        do {
            if (expected.contains(at->objectName())) chain << at->objectName();
            at = at->nextInFocusChain();
        } while (at != first);
        QCOMPARE(chain, expected);
    }

    // A screen reader hears each box, caption and field by the same names as in the course.
    void readByTheCoursesNames_data() { AddShapes(); }
    void readByTheCoursesNames() {
        TExerciseWindow& w = Open(Shape());
        const TExercise& exercise = w.exercise();
        for (std::size_t r = 0; r < exercise.RowCount(); ++r)
            for (std::size_t c = 0; c < kCellsPerRow; ++c)
                QCOMPARE(RowBox(w, r, c)->accessibleName(),
                         Text(SpokenBoxName(exercise.Row(r), c)));
        for (std::size_t r = 0; r < exercise.ValueRows.size(); ++r)
            QCOMPARE(Child(w, RowPartName(exercise, r, "caption"))->accessibleName(),
                     Text(exercise.ValueRows[r].SpokenCaption));
        if (exercise.TypesResults())
            for (std::size_t i = 0; i < exercise.Results.size(); ++i)
                QVERIFY(Child(w, IndexedName("resultField", i + 1))
                            ->accessibleName()
                            .startsWith(Text(ResultName(exercise.Results[i]))));
    }
};

QTEST_MAIN(TLayoutGridTest)
#include "layout_grid_test.moc"
