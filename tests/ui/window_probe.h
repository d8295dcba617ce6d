#pragma once

// Small helpers for driving the program's windows in tests.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <initializer_list>
#include <random>

#include "engine/exercise.h"

namespace drill::test {

// The named control of a window; the test stops at once if there is none.
template <class T = QWidget>
T* Child(QWidget& window, const QString& name) {
    T* child = window.findChild<T*>(name);
    if (!child)
        qFatal("%s has no %s", qPrintable(window.objectName()), qPrintable(name));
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

inline void ClickBoxes(QWidget& window, std::initializer_list<int> boxes) {
    for (int box : boxes) Click(window, QStringLiteral("CheckBox%1").arg(box));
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
