#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <vector>

#include "engine/exercise.h"
#include "ui/look/look.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace drill {

// A typed result's field: where the course's task writes the value, centred on its text line.
inline constexpr QSize kResultFieldSize{112, 21};

// A result's caption, and a typed result's unit.
inline constexpr TTextLook kResultCaptionLook{11, false, kWhite};

// How far a typed result's field, unit and marks reach right of the field's left edge.
int TypedResultWidth(const TResultLine& result);

// Where the results block stands in its window (client coordinates, pixels).
struct TResultPlaces {
    QPoint Heading;
    int HeadingPixels;
    int CaptionX;
    int ValueX;
    std::vector<int> LineY;  // one for each result, in the exercise's order
};

// The results under an exercise's rows: the heading, and for each result its caption and the
// program's value, or in a variant the learner's field, its unit and marks, with the precision
// asked said once beside the heading. The controls stand on the window itself, as its rows
// do, so that every label can be raised over the pictures. What is typed goes up as `edited`.
class TResultLineControls : public QObject {
    Q_OBJECT
public:
    TResultLineControls(const TExercise& exercise, const TResultPlaces& places, QWidget* window);

    // Shows the results as `exercise` holds them; `outOfDate`: the solution changed since the
    // results were shown.
    void mirror(const TExercise& exercise, bool outOfDate);
    // The fields in keyboard order; none in the course's task.
    std::vector<QWidget*> fields() const;
    // Where a text may start right of the results' visible controls, at least `left`.
    int rightOf(int left, QPoint scrolled) const;

signals:
    void edited(std::size_t result, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TLine {
        QLabel* Caption = nullptr;
        QLabel* Value = nullptr;
        // A variant's result is typed: its field, unit and marks; none in the course's task.
        QLineEdit* Field = nullptr;
        QLabel* Unit = nullptr;
        QLabel* PositiveMark = nullptr;
        QLabel* NegativeMark = nullptr;
        // Why the last check did not accept the result, as the mark's tooltip says it.
        QString Message;
    };

    void addField(const TResultLine& result, std::size_t i, int y, TLine& line);
    void mirrorTyped(const TExercise& exercise, bool outOfDate);

    QWidget* Window;
    QLabel* Heading = nullptr;
    std::vector<TLine> Lines;
    QLabel* PrecisionRule = nullptr;  // a variant's only
};

}  // namespace drill
