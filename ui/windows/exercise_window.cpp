#include "ui/windows/exercise_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "engine/explanation.h"
#include "engine/glossary.h"
#include "engine/result_symbol.h"
#include "ui/look/look.h"
#include "ui/look/screen_fit.h"
#include "ui/widgets/exercise_looks.h"
#include "ui/widgets/hint_line.h"
#include "ui/widgets/result_line_controls.h"
#include "ui/widgets/symbol_view.h"
#include "ui/windows/symbol_boxes.h"
#include "ui/windows/window_names.h"
#include "ui/windows/worked_solution_window.h"

namespace drill {

namespace {

constexpr TTextLook kHeadingLook{16, true, kYellow};
constexpr TTextLook kInstructionLook{11, true, kWhite};
constexpr TTextLook kValueCaptionLook{13, false, kWhite};
constexpr TTextLook kStepCaptionLook{11, false, kWhite};
constexpr TTextLook kVariantLook{13, false, kYellow};
constexpr int kVariantGap = 16;

const char* const kValueInstruction =
    "Číselné hodnotě ze zadání přiřaďte zaškrtnutím check boxu příslušnou značku "
    "spolehlivostní veličiny";
const char* const kStepInstruction = "Přiřaďte jednotlivým krokům řešení vztahy";
const char* const kCheckText = "Kontrola řešení příkladu";
const char* const kSelectionText = "Zpět na zadání příkladů";
const char* const kMainText = "Zpět na hlavní stránku";
const char* const kSolutionText = "Postup řešení";
const char* const kChangedAfterSolving =
    "Řešení bylo po kontrole změněno – výsledky patří k původnímu řešení.";
const char* const kOtherRowsPointer =
    "Vysvětlení u dalších chybných řádků: klikněte na jejich značku ŠPATNĚ.";
// A screen reader hears each row's explanation at its boxes; it clicks no mark.
const char* const kSpokenOtherRowsPointer =
    "Vysvětlení u dalších chybných řádků uslyšíte u jejich zaškrtávacích políček.";

// The feedback takes room the laid-out controls leave free, so that it covers none of them:
// the button right-aligned with the button row, just above it; the hint line from the results
// heading (whose block is hidden whenever a row is wrong) to that button, down to the button row.
constexpr QSize kSolutionButtonSize{113, 33};

QRect SolutionButtonPlace(const TExerciseLayout& layout) {
    const TButtonRow& b = layout.Buttons;
    const int right = b.MainX + kMainButtonSize.width();
    return {QPoint(right - kSolutionButtonSize.width(),
                   b.Y - kFeedbackGap - kSolutionButtonSize.height()),
            kSolutionButtonSize};
}

QString TaskTextLines(const TExercise& exercise) {
    QStringList lines;
    for (const std::string& line : exercise.TaskText) lines << Text(line);
    return lines.join(QChar('\n'));
}

QRect HintPlace(const TExerciseLayout& layout) {
    const QPoint topLeft = layout.ResultsHeading;
    return {topLeft,
            QPoint(SolutionButtonPlace(layout).left() - kFeedbackGap, layout.Buttons.Y - 1)};
}

// A variant's window is this much taller: under its buttons, as wide as the window's content,
// the room where the typed results' messages and their hints' formulas are read. The laid-out
// controls keep their places, and the line beside the results stays for the rows' hints. As
// high as three lines of a message, the hint's lead and task 5's formula of two fractions,
// and no higher: task 6's window still fits a screen of 1280×720.
constexpr int kResultFeedbackHeight = 116;

// Under the buttons and under the last result's field, which in some tasks reaches lower.
QRect ResultFeedbackPlace(const TExerciseLayout& layout) {
    const int left = layout.ResultsHeading.x();
    const int right = layout.Buttons.MainX + kMainButtonSize.width();
    const int fieldBottom = layout.ResultLineY.back() + kResultFieldSize.height();
    const int top =
        std::max(layout.Buttons.Y + kMainButtonSize.height(), fieldBottom) + kFeedbackGap;
    return {left, top, right - left + 1, kResultFeedbackHeight};
}

QSize OuterSize(const TExerciseLayout& layout, const TExercise& exercise) {
    QSize size = layout.OuterSize;
    if (!exercise.TypesResults()) return size;
    const int needed = ResultFeedbackPlace(layout).bottom() + 1 + kFeedbackGap;
    size.rheight() += std::max(0, needed - (size - kWindowFrame).height());
    return size;
}

}  // namespace

QString ExerciseWindowName(int task) {
    return IndexedName("exerciseWindow", static_cast<std::size_t>(task));
}

QString RowName(const TExercise& exercise, std::size_t row) {
    const std::size_t values = exercise.ValueRows.size();
    return row < values ? IndexedName("valueRow", row + 1)
                        : IndexedName("stepRow", row - values + 1);
}

QString RowPartName(const TExercise& exercise, std::size_t row, const char* part) {
    return PartName(RowName(exercise, row), part);
}

QString RowPartName(const TExercise& exercise, std::size_t row, const char* part,
                    std::size_t cell) {
    return RowName(exercise, row) + QLatin1Char('.') + IndexedName(part, cell + 1);
}

TExerciseWindow::TExerciseWindow(TExercise exercise, const TExerciseLayout& layout,
                                 TNumberFormatSource numberFormat, QWidget* parent)
    : TSecondaryWindow(parent),
      Exercise(std::move(exercise)),
      NumberFormat(std::move(numberFormat)) {
    Q_ASSERT(Exercise.ValueRows.size() == layout.ValueRows.size());
    Q_ASSERT(Exercise.StepRows.size() == layout.StepRows.size());
    Q_ASSERT(Exercise.Results.size() == layout.ResultLineY.size());

    DressWindow(*this, ExerciseWindowName(Exercise.Number), ExerciseWindowTitle(Exercise.Number),
                OuterSize(layout, Exercise), layout.Position);
    QLabel* heading = MakeLabel(this, QStringLiteral("heading"), TaskHeading(Exercise.Number),
                                kHeadingLook, kHeadingPlace);
    if (Exercise.Variant != 0) {
        // Beside the heading, so that a learner can tell the teacher which numbers they had.
        VariantNumber =
            MakeLabel(this, QStringLiteral("variantNumber"),
                      QStringLiteral("varianta %1").arg(Exercise.Variant), kVariantLook, {});
        VariantNumber->move(heading->geometry().right() + kVariantGap,
                            heading->geometry().bottom() - VariantNumber->height() + 1);
    }
    TaskText = MakeMemo(this, QStringLiteral("taskText"), TaskTextLines(Exercise), kTaskTextPixels,
                        QRect(kTaskTextPlace, layout.TaskTextSize));
    MakeLabel(this, QStringLiteral("valueInstruction"), kValueInstruction, kInstructionLook,
              {kInstructionX, layout.InstructionY});
    MakeLabel(this, QStringLiteral("stepInstruction"), kStepInstruction, kInstructionLook,
              layout.StepInstruction);

    for (std::size_t r = 0; r < Exercise.RowCount(); ++r) {
        const TChoiceRow& row = Exercise.Row(r);
        const QString caption = RowPartName(Exercise, r, "caption");
        if (r < Exercise.ValueRows.size()) {
            const TValueRowLayout& place = layout.ValueRows.at(r);
            ValueCaptions.push_back(MakeLabel(this, caption, Text(row.Caption), kValueCaptionLook,
                                              {kValueCaptionX, place.Y}));
            ValueCaptions.back()->setAccessibleName(Text(row.SpokenCaption));
            addRow(layout, r, place.Marks, [&](const TSymbolSizes& sizes) {
                return ValueRowPlacer(layout, place, row, sizes);
            });
        } else {
            const TStepRowLayout& place = layout.StepRows.at(r - Exercise.ValueRows.size());
            MakeLabel(this, caption, Text(row.Caption), kStepCaptionLook, place.Caption);
            addRow(layout, r, place.Marks, [&](const TSymbolSizes& sizes) {
                return StepRowPlacer(layout, place, row, sizes);
            });
        }
    }
    addResults(layout);
    addButtons(layout);
    addFeedback(layout);

    // Texts stay readable where a neighbouring picture's teal reaches under them.
    for (QLabel* label : findChildren<QLabel*>()) label->raise();
    setKeyboardOrder();
    mirror();
    firstBox()->setFocus();
}

void TExerciseWindow::addRow(const TExerciseLayout& layout, std::size_t r, const TMarkPlaces& marks,
                             const std::function<TRowPlacer(const TSymbolSizes&)>& placer) {
    TRowControls controls;
    TSymbolSizes sizes;
    for (std::size_t c = 0; c < kCellsPerRow; ++c) {
        controls.Boxes[c] = addBox(r, c);
        // The window opens with every row as laid out: cell c holds laid-out symbol c.
        const TChoiceCell& cell = Exercise.Row(r).Cells[c];
        const auto room =
            std::find_if(layout.RoomsOffRule.begin(), layout.RoomsOffRule.end(),
                         [&cell](const TSymbolRoom& given) { return given.Box == cell.Box; });
        controls.Symbols[c] = MakeSymbolView(
            this, cell.Symbol, RowPartName(Exercise, r, "symbol", c),
            SymbolTypeSize(Exercise.Row(r).Kind),
            room != layout.RoomsOffRule.end() ? std::optional(room->Size) : SymbolBox(cell.Symbol.Tex));
        sizes[c] = controls.Symbols[c]->size();
    }
    controls.Place = placer(sizes);
    Rows.push_back(controls);
    addMarks(r, marks);
}

QCheckBox* TExerciseWindow::addBox(std::size_t r, std::size_t c) {
    auto* box = new QCheckBox(this);
    box->setObjectName(RowPartName(Exercise, r, "box", c));
    box->resize(kBoxSize);
    ShowFocusFrame(*box);
    const TCellRef ref{r, c};
    // toggled, not clicked: Space and a screen reader's toggle action change the state too.
    connect(box, &QCheckBox::toggled, this, [this, ref] { boxToggled(ref); });
    return box;
}

void TExerciseWindow::addMarks(std::size_t r, const TMarkPlaces& places) {
    Rows.back().PositiveMark =
        MakeLabel(this, RowPartName(Exercise, r, "positiveMark"),
                  Text(Exercise.Row(r).PositiveMark), kPositiveMarkLook, places.Positive);
    Rows.back().NegativeMark = MakeLabel(this, RowPartName(Exercise, r, "negativeMark"),
                                         kNegativeMark, kNegativeMarkLook, places.Negative);
}

void TExerciseWindow::addResults(const TExerciseLayout& layout) {
    Results = new TResultLineControls(Exercise,
                                      {.Heading = layout.ResultsHeading,
                                       .HeadingPixels = layout.ResultsHeadingPixels,
                                       .CaptionX = layout.ResultCaptionX,
                                       .ValueX = layout.ResultValueX,
                                       .LineY = layout.ResultLineY},
                                      this);
    connect(Results, &TResultLineControls::edited, this,
            [this](std::size_t result, const QString& text) {
                Exercise.TypeResult(result, text.toStdString());
                mirror();
            });
}

void TExerciseWindow::addButtons(const TExerciseLayout& layout) {
    const TButtonRow& b = layout.Buttons;
    CheckButton = MakeButton(this, QStringLiteral("checkButton"), kCheckText,
                             QRect({b.CheckX, b.Y}, kCheckButtonSize));
    BackToSelectionButton =
        MakeButton(this, QStringLiteral("backToSelectionButton"), kSelectionText,
                   QRect({b.SelectionX, b.Y}, kSelectionButtonSize));
    BackToMainButton = MakeButton(this, QStringLiteral("backToMainButton"), kMainText,
                                  QRect({b.MainX, b.Y}, kMainButtonSize));
    connect(CheckButton, &QPushButton::clicked, this, &TExerciseWindow::check);
    connect(BackToSelectionButton, &QPushButton::clicked, this,
            &TExerciseWindow::selectionRequested);
    connect(BackToMainButton, &QPushButton::clicked, this, &TExerciseWindow::mainWindowRequested);
}

void TExerciseWindow::addFeedback(const TExerciseLayout& layout) {
    std::vector<QString> captions;
    if (Exercise.TypesResults())
        for (const TResultLine& result : Exercise.Results)
            captions.push_back(Text(ResultName(result)));
    HintLine =
        new THintLine(HintPlace(layout), std::move(captions), ResultFeedbackPlace(layout), this);
    SolutionButton = MakeButton(this, QStringLiteral("solutionButton"), kSolutionText,
                                SolutionButtonPlace(layout));
    connect(SolutionButton, &QPushButton::clicked, this, [this] { openWorkedSolution(); });
    for (const TRowControls& row : Rows) {
        for (QCheckBox* box : row.Boxes) box->installEventFilter(this);
        for (QWidget* symbol : row.Symbols) symbol->installEventFilter(this);
        for (QLabel* mark : {row.PositiveMark, row.NegativeMark}) mark->installEventFilter(this);
    }
}

void TExerciseWindow::setKeyboardOrder() {
    // As the screen reads: the text, the rows, the results, then the commands left to right,
    // "Postup řešení" standing above them.
    std::vector<QWidget*> order{TaskText};
    for (const TRowControls& row : Rows)
        order.insert(order.end(), row.Boxes.begin(), row.Boxes.end());
    const std::vector<QWidget*> fields = Results->fields();
    order.insert(order.end(), fields.begin(), fields.end());
    order.insert(order.end(),
                 {SolutionButton, CheckButton, BackToSelectionButton, BackToMainButton});
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

QCheckBox* TExerciseWindow::firstBox() const { return Rows.front().Boxes.front(); }

void TExerciseWindow::reset() {
    endOpening();
    Exercise.ResetExercise();
    beginOpening();
}

void TExerciseWindow::reset(const TRandomIndex& random) {
    endOpening();
    Exercise.ResetExercise(random);
    beginOpening();
}

void TExerciseWindow::takeNumbers(TExercise variant) {
    Q_ASSERT(variant.Number == Exercise.Number && variant.TypesResults() && VariantNumber);
    endOpening();
    Exercise = std::move(variant);
    VariantNumber->setText(QStringLiteral("varianta %1").arg(Exercise.Variant));
    VariantNumber->adjustSize();
    // Straight into the document: the memo's own setPlainText also selects the whole text to
    // reset its format, which here costs as much as the rest of the opening.
    TaskText->document()->setPlainText(TaskTextLines(Exercise));
    for (std::size_t r = 0; r < ValueCaptions.size(); ++r) {
        ValueCaptions[r]->setText(Text(Exercise.ValueRows[r].Caption));
        ValueCaptions[r]->setAccessibleName(Text(Exercise.ValueRows[r].SpokenCaption));
        ValueCaptions[r]->adjustSize();
    }
}

void TExerciseWindow::beginOpening() {
    InOpening = true;
    PickedRow.reset();
    mirror();
    // The learner comes to tick boxes: an Enter out of habit checks rather than leaves the task.
    firstBox()->setFocus();
}

void TExerciseWindow::endOpening() {
    if (!InOpening) return;
    InOpening = false;
    emit openingEnded(OpeningResult(Exercise));
}

void TExerciseWindow::hideEvent(QHideEvent* event) {
    // Leaving the task ends its opening; the desktop minimising the window does not. Its worked
    // solution belongs to the opening: a window of its own, it would otherwise stay on screen.
    if (!event->spontaneous()) {
        for (auto* solution : findChildren<TWorkedSolutionWindow*>(Qt::FindDirectChildrenOnly))
            solution->close();
        endOpening();
    }
    TSecondaryWindow::hideEvent(event);
}

void TExerciseWindow::boxToggled(TCellRef cell) {
    if (Mirroring) return;
    Exercise.ClickCell(cell.Row, cell.Cell);
    mirror();
}

void TExerciseWindow::check() {
    const bool fieldsBefore = Exercise.ResultsShown;
    Exercise.CheckSolution(NumberFormat());
    mirror();
    // Rows right: the learner comes to type the results.
    if (Exercise.TypesResults() && Exercise.ResultsShown && !fieldsBefore)
        Results->fields().front()->setFocus();
    // The check command goes once the task is solved; the focus goes to what comes next,
    // never to a command that leaves the task.
    if (Exercise.Solved() && SolutionButton->isVisible()) SolutionButton->setFocus();
    // A solved task stays solved until the next opening, so its result is final now; taking
    // it at once keeps it even if the program is killed before the task is left.
    if (Exercise.Solved()) endOpening();
}

void TExerciseWindow::mirror() {
    Mirroring = true;
    const QPoint scrolled = ScrolledBy(*this);
    for (std::size_t r = 0; r < Rows.size(); ++r) {
        const TChoiceRow& row = Exercise.Row(r);
        const TRowPlaces places = Rows[r].Place(row.Arrangement);
        for (std::size_t c = 0; c < kCellsPerRow; ++c) {
            Rows[r].Boxes[c]->setChecked(row.Cells[c].Checked);
            Rows[r].Boxes[c]->setAccessibleName(Text(SpokenBoxName(row, c)));
            // On a screen too small for the window its controls may be scrolled.
            Rows[r].Boxes[c]->setGeometry(places.Boxes[c].translated(-scrolled));
            Rows[r].Symbols[c]->move(places.Symbols[c] - scrolled);
        }
        Rows[r].PositiveMark->setVisible(row.Verdict == TVerdict::Correct);
        Rows[r].NegativeMark->setVisible(row.Verdict == TVerdict::Wrong);
        // The mark stays until the next check, but no longer speaks of what the row holds.
        const bool outOfDate = row.ChangedSinceCheck();
        PaintPositiveMark(*Rows[r].PositiveMark, outOfDate);
        PaintNegativeMark(*Rows[r].NegativeMark, outOfDate);
    }
    Mirroring = false;

    const bool shown = Exercise.ResultsShown;
    Results->mirror(Exercise, shown && !Exercise.AnswerChecked());
    HintLine->showResultMessages(Exercise.Typed, shown);
    CheckButton->setVisible(Exercise.CheckOffered);
    // Outside a dialog the default button is this window's own doing (keyPressEvent); drawn
    // as default, it shows where Enter goes.
    CheckButton->setDefault(Exercise.CheckOffered);
    SolutionButton->setVisible(Exercise.WorkedSolutionOffered());
    mirrorExplanations();
}

// Every wrong row explains itself where each kind of user looks: the mark's tooltip for the
// mouse, the hint line for the keyboard, descriptions for a screen reader.
void TExerciseWindow::mirrorExplanations() {
    for (std::size_t r = 0; r < Rows.size(); ++r) {
        const TChoiceRow& row = Exercise.Row(r);
        const QString spoken = Text(ExplainWrongRow(row, TNotation::Spoken));
        const QString outOfDate = row.ChangedSinceCheck() ? kOutOfDate : QString();
        const auto joined = [](const QString& a, const QString& b) {
            return a.isEmpty() || b.isEmpty() ? a + b : a + QLatin1Char(' ') + b;
        };
        // The eye is told as the ear is that the explanation speaks of the last check.
        const QString written = Text(ExplainWrongRow(row));
        Rows[r].NegativeMark->setToolTip(
            written.isEmpty() ? QString() : ToolTipText(TypesetRich(joined(outOfDate, written))));
        Rows[r].NegativeMark->setAccessibleDescription(joined(outOfDate, spoken));
        Rows[r].PositiveMark->setAccessibleDescription(outOfDate);
        for (QCheckBox* box : Rows[r].Boxes) box->setAccessibleDescription(spoken);
    }
    showHint();
}

void TExerciseWindow::showHint() {
    if (Exercise.Solved() && !Exercise.AnswerChecked()) {
        // The results fill the line's left part now: the notice stands right of them.
        HintLine->showNotice(Text(kChangedAfterSolving),
                             Results->rightOf(HintLine->line().left(), ScrolledBy(*this)));
        return;
    }
    // The row last picked (its box focused, its mark clicked or pointed at) if it is wrong,
    // else the first wrong row.
    std::optional<std::size_t> shown;
    int wrongRows = 0;
    for (std::size_t r = 0; r < Rows.size(); ++r) {
        if (Exercise.Row(r).Verdict != TVerdict::Wrong) continue;
        ++wrongRows;
        if (!shown || r == PickedRow) shown = r;
    }
    if (!shown) {
        HintLine->clear();
        return;
    }
    const TChoiceRow& row = Exercise.Row(*shown);
    const QString outOfDate =
        row.ChangedSinceCheck() ? QString(kOutOfDate) + QLatin1Char(' ') : QString();
    QString text =
        Text(row.Caption) + QStringLiteral(": ") + outOfDate + Text(ExplainWrongRow(row));
    // A screen reader would read the rich text's letters without their sub- and superscripts.
    QString spoken = Text(row.SpokenCaption) + QStringLiteral(": ") + outOfDate +
                     Text(ExplainWrongRow(row, TNotation::Spoken));
    // Where the other explanations are is said once per row, with its first explanation.
    if (wrongRows > 1 && row.Failures == 1) {
        text += QLatin1Char(' ') + QString(kOtherRowsPointer);
        spoken += QLatin1Char(' ') + QString(kSpokenOtherRowsPointer);
    }
    HintLine->showRowExplanation(text, spoken);
}

void TExerciseWindow::pickRow(std::size_t row) {
    PickedRow = row;
    showHint();
}

bool TExerciseWindow::eventFilter(QObject* watched, QEvent* event) {
    for (std::size_t r = 0; r < Rows.size(); ++r) {
        TRowControls& row = Rows[r];
        const auto box = std::find(row.Boxes.begin(), row.Boxes.end(), watched);
        if (box != row.Boxes.end() && event->type() == QEvent::FocusIn) pickRow(r);
        const bool mark = watched == row.PositiveMark || watched == row.NegativeMark;
        if (mark && (event->type() == QEvent::Enter || event->type() == QEvent::MouseButtonPress))
            pickRow(r);
        const auto symbol = std::find(row.Symbols.begin(), row.Symbols.end(), watched);
        if (symbol != row.Symbols.end() && clickSymbol(r, symbol - row.Symbols.begin(), event))
            return true;
    }
    return TSecondaryWindow::eventFilter(watched, event);
}

// A symbol stands for its box: a left click on it is a click on the box, focus included.
bool TExerciseWindow::clickSymbol(std::size_t r, std::size_t laidOut, QEvent* event) {
    const bool press =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (!press && event->type() != QEvent::MouseButtonRelease) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    const TCellOrder& order = Exercise.Row(r).Arrangement;
    const auto cell = std::find(order.begin(), order.end(), laidOut) - order.begin();
    QCheckBox* box = Rows[r].Boxes[static_cast<std::size_t>(cell)];
    if (press) {
        box->setFocus(Qt::MouseFocusReason);
    } else if (Rows[r].Symbols[laidOut]->rect().contains(mouse->position().toPoint())) {
        box->click();  // as a box, only where the button is let go over it
    }
    return true;
}

void TExerciseWindow::keyPressEvent(QKeyEvent* event) {
    // The check is the window's default button: Enter wherever no button takes it itself.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && plain && Exercise.CheckOffered) {
        CheckButton->click();
        return;
    }
    TSecondaryWindow::keyPressEvent(event);
}

QWidget* TExerciseWindow::openWorkedSolution() {
    Exercise.UseHelp();
    auto* solution = new TWorkedSolutionWindow(Exercise, NumberFormat(), this);
    solution->setAttribute(Qt::WA_DeleteOnClose);
    solution->open();
    return solution;
}

}  // namespace drill
