#pragma once

#include <array>
#include <vector>

#include "engine/exercise.h"
#include "ui/exercise_labels.h"
#include "ui/exercise_layout.h"
#include "ui/secondary_window.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace drill {

// "Form3" for task 1 ... "Form8" for task 6.
QString ExerciseWindowName(int task);

// One task's window: its rows of boxes, marks, results and buttons, placed by the task's
// layout. The exercise is the only state; after every operation the window shows it again.
class TExerciseWindow : public TSecondaryWindow {
    Q_OBJECT
public:
    TExerciseWindow(TExercise exercise, const TExerciseLayout& layout, QWidget* parent = nullptr);

    const TExercise& exercise() const { return Exercise; }
    // Back to the start state, as before every opening of the task.
    void reset();

signals:
    void selectionRequested();

private:
    struct TRowControls {
        std::array<QCheckBox*, kCellsPerRow> Boxes{};
        QLabel* Positive = nullptr;
        QLabel* Negative = nullptr;
    };
    struct TResultControls {
        QLabel* Caption = nullptr;
        QLabel* Value = nullptr;
    };

    void addValueRow(const TChoiceRow& row, const TValueRowLayout& place,
                     const TExerciseLayout& layout, const QString& captionName, TMarkLabels marks);
    void addStepRow(const TChoiceRow& row, const TStepRowLayout& place,
                    const TExerciseLayout& layout, const QString& captionName, TMarkLabels marks);
    QCheckBox* addBox(const TChoiceRow& row, const TChoiceCell& cell, QRect place);
    void addMarks(const TChoiceRow& row, const TMarkPlaces& places, TMarkLabels labels);
    void addResults(const TExerciseLayout& layout);
    void addButtons(const TExerciseLayout& layout);
    void setKeyboardOrder();

    void boxToggled(TCellRef cell);
    void check();
    void mirror();

    TExercise Exercise;
    std::vector<TRowControls> Rows;  // in check order, like the exercise's rows
    std::vector<TResultControls> ResultLines;
    QWidget* TaskText = nullptr;
    QLabel* ResultsHeading = nullptr;
    QPushButton* CheckButton = nullptr;
    QPushButton* SelectionButton = nullptr;
    QPushButton* MainButton = nullptr;
    // Set while the boxes are being made to show the exercise: those changes are not clicks.
    bool Mirroring = false;
};

}  // namespace drill
