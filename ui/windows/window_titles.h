#pragma once

#include <QString>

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
// "Postup řešení – Zadání 2": the worked solution stands over its task's window.
inline QString WorkedSolutionTitle(int task) {
    return QStringLiteral("Postup řešení – ") + TaskHeading(task);
}

}  // namespace drill
