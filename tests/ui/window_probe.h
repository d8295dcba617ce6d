#pragma once

// Small helpers for driving the program's windows in tests.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <random>

#include "engine/exercise.h"
#include "exercises/exercises.h"
#include "ui/windows/application.h"
#include "ui/windows/exercise_layout.h"
#include "ui/windows/exercise_window.h"
#include "ui/windows/layout_grid.h"

namespace drill::test {

// The named control of a window; the test stops at once if there is none.
template <class T = QWidget>
T* Child(QWidget& window, const QString& name) {
    T* child = window.findChild<T*>(name);
    if (!child) qFatal("%s has no %s", qPrintable(window.objectName()), qPrintable(name));
    return child;
}

inline QStringList VisibleWindows() {
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) names << w->objectName();
    names.sort();
    return names;
}

inline void Click(QWidget& window, const QString& name) {
    QTest::mouseClick(Child(window, name), Qt::LeftButton);
}

// The object name of the check box that the task's data numbers `box`: "valueRow[2].box[3]".
inline QString BoxName(const TExercise& exercise, int box) {
    const std::optional<TCellRef> cell = exercise.FindBox(box);
    if (!cell) qFatal("task %d has no box %d", exercise.Number, box);
    return RowPartName(exercise, cell->Row, "box", cell->Cell);
}

inline QCheckBox* Box(TExerciseWindow& window, int box) {
    return Child<QCheckBox>(window, BoxName(window.exercise(), box));
}

inline void ClickBoxes(TExerciseWindow& window, std::initializer_list<int> boxes) {
    for (int box : boxes) QTest::mouseClick(Box(window, box), Qt::LeftButton);
}

// Presses the check `times` times. A check counts only an answer no check has judged, so before
// each one but the first the right box of row `other` is ticked or unticked, by the box's own
// click: the focus and the row the hint line shows stay where they were.
inline void CheckRepeatedly(TExerciseWindow& window, int times, std::size_t other) {
    for (int i = 0; i < times; ++i) {
        if (i > 0) {
            const TChoiceRow& row = window.exercise().Row(other);
            Box(window, row.Cells[row.Correct].Box)->click();
        }
        QTest::mouseClick(Child(window, "checkButton"), Qt::LeftButton);
    }
}

// The program as a Czech desktop starts it, its practice record kept in memory only.
inline std::unique_ptr<TDrillProgram> CzechProgram() {
    return std::make_unique<TDrillProgram>(
        [] { return QLocale(QLocale::Czech, QLocale::Czechia); });
}

// Task `task`'s window alone, fresh and on screen, as tests of one window use it; its numbers
// are written in `format`.
inline std::unique_ptr<TExerciseWindow> OpenExercise(int task, const TNumberFormat& format = {}) {
    const TExercise exercise = MakeExercise(task);
    auto window = std::make_unique<TExerciseWindow>(exercise, WindowLayout(exercise),
                                                    [format] { return format; });
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) qFatal("task %d's window never showed", task);
    return window;
}

// Names of the window's visible labels that read `text`.
inline QStringList VisibleLabelsReading(QWidget& window, const QString& text) {
    QStringList names;
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisible() && label->text() == text) names << label->objectName();
    names.sort();
    return names;
}

// A fixed source of shuffled orders: the same seed gives the same orders on every machine, as
// mt19937's output is fixed by the C++ standard.
inline TRandomIndex Seeded(unsigned seed) {
    return [engine = std::mt19937(seed)](std::size_t bound) mutable {
        return static_cast<std::size_t>(engine() % bound);
    };
}

}  // namespace drill::test
