#pragma once

#include <QString>
#include <cstddef>

#include "ui/look/control_names.h"

namespace drill {

// What the title bar, the taskbar and a screen reader call each window: what it is, then
// the program it belongs to.
inline QString ProgramTitle() { return QStringLiteral("Sériové systémy"); }
inline QString SelectionWindowTitle() { return QStringLiteral("Výběr zadání – ") + ProgramTitle(); }
// "Zadání 2" is also the heading inside the window.
inline QString TaskHeading(int task) { return QStringLiteral("Zadání %1").arg(task); }
inline QString ExerciseWindowTitle(int task) {
    return TaskHeading(task) + QStringLiteral(" – ") + ProgramTitle();
}
// "Postup řešení – Zadání 2": the worked solution stands over its task's window. A variant's
// says which numbers it works with, as its task's window does beside the heading:
// "Postup řešení – Zadání 2, varianta 4711".
inline QString WorkedSolutionTitle(int task, int variant = 0) {
    const QString title = QStringLiteral("Postup řešení – ") + TaskHeading(task);
    return variant == 0 ? title : title + QStringLiteral(", varianta %1").arg(variant);
}

}  // namespace drill
