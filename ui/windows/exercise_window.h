#pragma once

#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/exercise.h"
#include "engine/practice_record.h"
#include "ui/windows/exercise_layout.h"
#include "ui/windows/number_format_watcher.h"
#include "ui/windows/row_places.h"
#include "ui/windows/secondary_window.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace drill {

class THintLine;
class TResultLineControls;

// The object name of task `task`'s window: "exerciseWindow[2]" for task 2.
QString ExerciseWindowName(int task);
// The object names of row `row` (check order) of `exercise`'s window and of its parts:
// "valueRow[1]", "stepRow[2]" and "valueRow[1].box[3]", "stepRow[2].positiveMark" ...
QString RowName(const TExercise& exercise, std::size_t row);
QString RowPartName(const TExercise& exercise, std::size_t row, const char* part);
QString RowPartName(const TExercise& exercise, std::size_t row, const char* part, std::size_t cell);

// One task's window: its rows of boxes, marks, results and buttons, placed by the task's
// layout. The exercise is the only state; after every operation the window shows it again.
// Each check and each worked solution asks `numberFormat` how to write numbers then.
class TExerciseWindow : public TSecondaryWindow {
    Q_OBJECT
public:
    TExerciseWindow(TExercise exercise, const TExerciseLayout& layout,
                    TNumberFormatSource numberFormat, QWidget* parent = nullptr);

    const TExercise& exercise() const { return Exercise; }
    // Back to the start state, as before every opening of the task; a new opening begins.
    // The rows stand as laid out, or with their symbols in a new order drawn from `random`.
    void reset();
    void reset(const TRandomIndex& random);
    // Ends the opening in progress, if there is one (the program is ending).
    void endOpening();
    // Another variant of this window's task, for the next opening: only numbers differ
    // between variants, so the window keeps its controls and takes the new texts. Both this
    // window's exercise and `variant` must type their results.
    void takeNumbers(TExercise variant);
    // Opens the worked solution of the task (as the "Postup řešení" button does) and returns it;
    // it closes itself and is gone when closed.
    QWidget* openWorkedSolution();

signals:
    void selectionRequested();
    // An opening ended: its task was solved, or it was left unsolved.
    void openingEnded(const drill::TOpeningResult& result);

protected:
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TRowControls {
        std::array<QCheckBox*, kCellsPerRow> Boxes{};
        std::array<QWidget*, kCellsPerRow> Symbols{};  // in laid-out order
        TRowPlacer Place;  // where the boxes and symbols stand for the row's order
        QLabel* PositiveMark = nullptr;
        QLabel* NegativeMark = nullptr;
    };
    // The row's boxes, symbols and marks; `placer` places them from the symbols' sizes.
    void addRow(const TExerciseLayout& layout, std::size_t r, const TMarkPlaces& marks,
                const std::function<TRowPlacer(const TSymbolSizes&)>& placer);
    QCheckBox* addBox(std::size_t r, std::size_t c);
    void addMarks(std::size_t r, const TMarkPlaces& places);
    void addResults(const TExerciseLayout& layout);
    void addButtons(const TExerciseLayout& layout);
    void addFeedback(const TExerciseLayout& layout);
    void setKeyboardOrder();
    QCheckBox* firstBox() const;

    void beginOpening();
    void boxToggled(TCellRef cell);
    void check();
    void mirror();
    void mirrorExplanations();
    void showHint();
    void pickRow(std::size_t row);
    bool clickSymbol(std::size_t row, std::size_t laidOut, QEvent* event);

    TExercise Exercise;
    TNumberFormatSource NumberFormat;
    std::vector<TRowControls> Rows;  // in check order, like the exercise's rows
    TResultLineControls* Results = nullptr;
    QPlainTextEdit* TaskText = nullptr;
    QLabel* VariantNumber = nullptr;  // a variant's only
    std::vector<QLabel*> ValueCaptions;
    QPushButton* CheckButton = nullptr;
    QPushButton* BackToSelectionButton = nullptr;
    QPushButton* BackToMainButton = nullptr;
    // Why the picked or the first wrong row is wrong, or why a typed result was not accepted.
    THintLine* HintLine = nullptr;
    QPushButton* SolutionButton = nullptr;
    // Set while the boxes are being made to show the exercise: those changes are not clicks.
    bool Mirroring = false;
    // Between a reset and the end of that opening: the task solved or the window left.
    bool InOpening = false;
    // The row whose box had the focus, or whose mark was clicked or pointed at, last.
    std::optional<std::size_t> PickedRow;
};

}  // namespace drill
