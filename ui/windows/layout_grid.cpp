#include "ui/windows/layout_grid.h"

#include "ui/windows/symbol_boxes.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "ui/look/look.h"
#include "ui/look/screen_fit.h"
#include "ui/widgets/exercise_looks.h"
#include "ui/widgets/result_line_controls.h"
#include "ui/widgets/symbol_view.h"
#include "ui/windows/row_places.h"

namespace drill {

namespace {

// The course windows' grid, as most of the six stand (tasks 3 to 6).
constexpr QPoint kWindowPlace{50, 144};
constexpr int kTaskTextWidth = 825;
constexpr int kInstructionGap = 15;    // from the task text down to the instruction
constexpr int kFirstValueRowGap = 20;  // from the instruction down to the first value row
// The course's rows stand 16 px apart where their symbols allow; a row of the grid leaves room
// for a symbol with an index above and below, whichever column a shuffle puts it in.
constexpr int kValueRowPitch = 20;
constexpr int kValuePositiveMarkX = 504;
constexpr int kValueNegativeMarkX = 584;
constexpr QPoint kStepInstructionAfter{16, 32};  // x, and down from the last value row
constexpr int kStepCaptionX = 24;
constexpr int kStepCaptionGap = 20;  // from the step instruction down to the first caption
constexpr int kStepBoxX = 40;        // the first box of every step row
// A step row's formulas stand under its caption, centred on the boxes' line; its marks stand
// right of the row one above the other, as in the course, within the row's height.
constexpr int kUnderCaption = 18;
constexpr int kPositiveAboveCentre = 16;
constexpr int kNegativeBelowCentre = 6;
constexpr int kStepMarksHeight = 40;
constexpr int kStepMarksGap = 32;
constexpr int kStepRowGap = 8;
// A row whose formulas are narrow spreads them to here, as the course's rows do; a wider one
// keeps kStepMinGap between a formula and the next box.
constexpr int kStepRowEnd = 800;
constexpr int kStepMinGap = 16;
constexpr int kResultsGap = 16;  // from the last step row down to the results heading
constexpr int kResultCaptionX = 24;
constexpr int kResultValueX = 240;  // or further right, past the widest caption
constexpr int kResultCaptionGap = 16;
constexpr int kResultPitch = 24;
constexpr int kResultsHeadingPixels = 11;
// The buttons stand beside the results, below the first one, ending where the course's do
// unless the rows or the results reach further.
constexpr int kButtonsBelowFirstResult = 16;
constexpr int kButtonsRight = 897;
constexpr int kButtonGap = 7;
constexpr int kRightMargin = 24;
constexpr int kBottomMargin = 8;

// The natural sizes of a row's symbols, as the window will make them.
TSymbolSizes SymbolSizes(const TChoiceRow& row) {
    QWidget scratch;
    TSymbolSizes sizes;
    for (std::size_t c = 0; c < kCellsPerRow; ++c)
        sizes[c] = MakeSymbolView(&scratch, row.Cells[c].Symbol, {}, SymbolTypeSize(row.Kind),
                                  SymbolBox(row.Cells[c].Symbol.Tex))
                       ->size();
    return sizes;
}

// The task text's height at the window's width, every line seen whole.
int TaskTextHeight(const TExercise& exercise) {
    QWidget scratch;
    QStringList lines;
    for (const std::string& line : exercise.TaskText) lines << Text(line);
    const QPlainTextEdit* memo = MakeMemo(&scratch, {}, {}, kTaskTextPixels, {});
    QTextDocument document;
    document.setDefaultFont(memo->font());
    document.setDocumentMargin(kMemoTextMargin);
    const int frame = memo->frameWidth();
    document.setTextWidth(kTaskTextWidth - 2 * frame - memo->cursorWidth());
    document.setPlainText(lines.join(QChar('\n')));
    return int(std::ceil(document.size().height())) + 2 * frame;
}

int TextWidth(TTextLook look, const QString& text) {
    return QFontMetrics(InterfaceFont(look.PixelSize, look.Bold)).horizontalAdvance(text);
}

struct TPlacedStep {
    TStepRowLayout Place;
    int Bottom;  // the row's lowest pixel line but one
    int Right;   // right of its marks
};

// The row's formulas spaced by their widths, as a shuffled step row is (StepRowPlacer).
TPlacedStep StepRow(const TChoiceRow& row, int captionY) {
    const TSymbolSizes sizes = SymbolSizes(row);
    int height = std::max(kBoxSize.height(), kStepMarksHeight);
    for (QSize size : sizes) height = std::max(height, size.height());
    const int top = captionY + kUnderCaption;
    const int centre = top + height / 2;
    const int filled = std::accumulate(sizes.begin(), sizes.end(), 0, [](int sum, QSize size) {
        return sum + kSymbolGap + size.width();
    });
    const int gaps = int(kCellsPerRow) - 1;
    const int spare = std::max(kStepRowEnd - kStepBoxX - filled, gaps * kStepMinGap);
    TStepRowLayout place{};
    place.Caption = {kStepCaptionX, captionY};
    place.BoxY = centre - kBoxSize.height() / 2;
    int x = kStepBoxX;
    for (std::size_t c = 0; c < kCellsPerRow; ++c) {
        place.BoxX[c] = x;
        place.Picture[c] = QPoint(x + kSymbolGap, centre - sizes[c].height() / 2);
        x += kSymbolGap + sizes[c].width() + spare / gaps + (int(c) < spare % gaps ? 1 : 0);
    }
    const int end = place.Picture.back().x() + sizes.back().width();
    const int marksX = end + kStepMarksGap;
    place.Marks = {.Positive = {marksX, centre - kPositiveAboveCentre},
                   .Negative = {marksX, centre + kNegativeBelowCentre}};
    const int marksWidth = std::max(TextWidth(kPositiveMarkLook, Text(row.PositiveMark)),
                                    TextWidth(kNegativeMarkLook, QString(kNegativeMark)));
    return {place, top + height, marksX + marksWidth};
}

}  // namespace

TExerciseLayout MakeLayout(const TExercise& exercise) {
    TExerciseLayout layout{};
    layout.Position = kWindowPlace;
    layout.TaskTextSize = {kTaskTextWidth, TaskTextHeight(exercise)};
    layout.InstructionY = kTaskTextPlace.y() + layout.TaskTextSize.height() + kInstructionGap;

    int y = layout.InstructionY + kFirstValueRowGap;
    for (std::size_t r = 0; r < exercise.ValueRows.size(); ++r) {
        if (r > 0) y += kValueRowPitch;
        layout.ValueRows.push_back({.Y = y,
                                    .Marks = {.Positive = {kValuePositiveMarkX, y},
                                              .Negative = {kValueNegativeMarkX, y}}});
    }

    layout.StepInstruction = {kStepInstructionAfter.x(), y + kStepInstructionAfter.y()};
    y = layout.StepInstruction.y() + kStepCaptionGap;
    int right = kButtonsRight;
    int bottom = y;
    for (const TChoiceRow& row : exercise.StepRows) {
        const TPlacedStep step = StepRow(row, y);
        layout.StepRows.push_back(step.Place);
        right = std::max(right, step.Right);
        bottom = step.Bottom;
        y = bottom + kStepRowGap;
    }

    layout.ResultsHeading = {kResultCaptionX, bottom + kResultsGap};
    layout.ResultsHeadingPixels = kResultsHeadingPixels;
    layout.ResultCaptionX = kResultCaptionX;
    int valueX = kResultValueX;
    for (const TResultLine& result : exercise.Results)
        valueX = std::max(valueX, kResultCaptionX + kResultCaptionGap +
                                      TextWidth(kResultCaptionLook, Text(result.Caption)));
    layout.ResultValueX = valueX;
    // A variant's typed results reach furthest; the buttons keep right of them.
    int resultsRight = valueX;
    for (const TResultLine& result : exercise.Results)
        resultsRight = std::max(resultsRight, valueX + TypedResultWidth(result));
    for (std::size_t i = 0; i < exercise.Results.size(); ++i)
        layout.ResultLineY.push_back(layout.ResultsHeading.y() + kResultPitch * int(i + 1));

    const int buttonsWidth = kCheckButtonSize.width() + kSelectionButtonSize.width() +
                             kMainButtonSize.width() + 2 * kButtonGap;
    right = std::max(right, resultsRight + kFeedbackGap + buttonsWidth);
    TButtonRow& buttons = layout.Buttons;
    buttons.MainX = right - kMainButtonSize.width();
    buttons.SelectionX = buttons.MainX - kButtonGap - kSelectionButtonSize.width();
    buttons.CheckX = buttons.SelectionX - kButtonGap - kCheckButtonSize.width();
    const int firstResultY = layout.ResultsHeading.y() + kResultPitch;
    buttons.Y = firstResultY + kButtonsBelowFirstResult;

    const int lastResultY = layout.ResultLineY.empty() ? firstResultY : layout.ResultLineY.back();
    const int lowest =
        std::max(buttons.Y + kMainButtonSize.height(), lastResultY + kResultFieldSize.height());
    layout.OuterSize = QSize(right + kRightMargin, lowest + kBottomMargin) + kWindowFrame;
    return layout;
}

TExerciseLayout WindowLayout(const TExercise& exercise) {
    if (const TExerciseLayout* course = CourseLayout(exercise.Number)) return *course;
    return MakeLayout(exercise);
}

}  // namespace drill
