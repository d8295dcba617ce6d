#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

#include "engine/answers/typed_result.h"

class QLabel;
class QWidget;

namespace drill {

class TResultMessages;

// Where an exercise window says why: the line beside the results for a row's explanation or
// a notice, and in a variant the room under the buttons for the typed results' messages and
// their hints' formulas. One place for each role; the window says what to show.
class THintLine : public QObject {
public:
    // `captions`: each typed result's name, in the order of the fields; none, and no message
    // room, in the course's task.
    THintLine(QRect line, std::vector<QString> captions, QRect messageRoom, QWidget* window);

    // The line's laid-out place.
    QRect line() const { return Line; }
    // Why a row is wrong: `written` as rich text for the eye, `spoken` for a screen reader.
    void showRowExplanation(const QString& written, const QString& spoken);
    // A notice of the program's own, from `left` to the line's end (right of the results).
    void showNotice(const QString& text, int left);
    void clear();
    // The typed results' messages, or nothing while the fields are hidden.
    void showResultMessages(const std::vector<TTypedResult>& typed, bool fieldsShown);

private:
    void show(QRect place, const QString& written, const QString& spoken);

    QWidget* Window;
    QRect Line;
    QLabel* Label = nullptr;
    TResultMessages* Messages = nullptr;  // a variant's only
};

}  // namespace drill
