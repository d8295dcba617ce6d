#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <vector>

#include "engine/exercise.h"

namespace drill {

// Places shared by all six exercise windows (client coordinates, pixels).
inline constexpr QPoint kHeadingPlace{8, 8};
inline constexpr QPoint kTaskTextPlace{24, 32};
// The task text's letters, which its box's height is laid out for.
inline constexpr int kTaskTextPixels = 13;
inline constexpr int kInstructionX = 24;   // the instruction above the value rows
inline constexpr int kValueCaptionX = 24;  // the given value at the start of each value row
inline constexpr std::array<int, kCellsPerRow> kValueBoxX{128, 192, 264, 336, 400};
// As a rule a symbol starts this far right of its box; so does every formula of a step row
// that is laid out again for a shuffled order.
inline constexpr int kSymbolGap = 24;
inline constexpr QSize kBoxSize{17, 17};
inline constexpr QSize kCheckButtonSize{137, 33};
inline constexpr QSize kSelectionButtonSize{145, 33};
inline constexpr QSize kMainButtonSize{137, 33};

// The positive mark and "ŠPATNĚ" of one row.
struct TMarkPlaces {
    QPoint Positive;
    QPoint Negative;
};

struct TValueRowLayout {
    int Y;  // the line of the caption and the boxes
    TMarkPlaces Marks;
};

struct TStepRowLayout {
    QPoint Caption;  // "1. krok" stands above its row
    int BoxY;
    std::array<int, kCellsPerRow> BoxX;
    std::array<QPoint, kCellsPerRow> Picture;  // top-left corner of each formula picture
    TMarkPlaces Marks;
};

// A value-row symbol that does not stand kSymbolGap right of its box.
struct TSymbolX {
    int Box;
    int X;
};

// A box that stands off its row's line; it has the size of every box.
struct TBoxPlace {
    int Box;
    QPoint TopLeft;
};

// A formula laid out beside `Box` in a box larger than its own (symbol_boxes.h):
// the same formula stands in different room in different rows.
struct TSymbolRoom {
    int Box;
    QSize Size;
};

struct TButtonRow {
    int CheckX;
    int SelectionX;
    int MainX;
    int Y;
};

// Everything that places one exercise window's controls. Rows are in check order, like
// the exercise's rows.
struct TExerciseLayout {
    QSize OuterSize;  // frame and title bar included
    QPoint Position;
    QSize TaskTextSize;
    int InstructionY;
    std::vector<TValueRowLayout> ValueRows;
    std::vector<TSymbolX> SymbolsOffRule;
    QPoint StepInstruction;
    std::vector<TStepRowLayout> StepRows;
    std::vector<TBoxPlace> BoxesOffRule;
    std::vector<TSymbolRoom> RoomsOffRule = {};
    QPoint ResultsHeading;
    int ResultsHeadingPixels;
    int ResultCaptionX;
    int ResultValueX;
    std::vector<int> ResultLineY;
    TButtonRow Buttons;
};

// The hand-made layout of the course's task with id `taskId`, or null for a task the course
// does not have (a teacher's own).
const TExerciseLayout* CourseLayout(int taskId);
// The layout of the course's task `task`, which must have one.
const TExerciseLayout& ExerciseLayout(int task);

}  // namespace drill
