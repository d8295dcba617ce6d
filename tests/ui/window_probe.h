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

}  // namespace drill::test
