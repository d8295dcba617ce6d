/*
 * Builds an exercise's result lines and keeps them in step with its state. The constructor makes a
 * caption and a value label for each result and, where results are typed, a field, a unit and two
 * marks as well. Typing leaves through the edited signal, and mirror() brings the exercise's state
 * back into the controls. Line i, result i and typed result i belong together by index, and
 * mirror() needs an exercise of the same kind, typed or not, as the one the controls were built
 * for.
 */
#include "ui/widgets/result_line_controls.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolTip>
#include <algorithm>
#include <initializer_list>

#include "engine/result_symbol.h"
#include "ui/look/control_names.h"
#include "ui/look/look.h"
#include "ui/widgets/exercise_looks.h"
#include "ui/widgets/result_messages.h"

namespace drill {

namespace {

constexpr TTextLook kResultValueLook{11, true, kWhite};
constexpr int kResultGap = 6;
constexpr int kPrecisionRuleGap = 16;
const char* const kResultsHeadingText = "Výsledky";
const char* const kAcceptedMark = "SPRÁVNĚ";

// The unit as the result line writes it, without its brackets' padding: "[hodin]".
QString WrittenUnit(const TResultLine& line) { return Text(line.Unit).trimmed(); }

QString SpokenUnit(const TResultLine& line) {
    switch (ResultUnit(line)) {
        case TUnit::Hours:
            return QStringLiteral("v hodinách");
        case TUnit::PerHour:
            return QStringLiteral("za hodinu");
        case TUnit::None:
            break;
    }
    return QStringLiteral("bez jednotky");
}

QString CaptionName(const TResultLine& line) { return Text(ResultName(line)); }

}  // namespace

// Adds up what addField sets side by side, without needing the widgets. The two marks share one
// place, so only the wider counts: with a unit 50 wide and marks of 70 and 60, the sum is the
// field's width + 6 + 50 + 6 + 70. Both marks are measured in the positive mark's font, which
// holds while the two looks agree in size and weight.
int TypedResultWidth(const TResultLine& result) {
    const QFontMetrics unit(InterfaceFont(kResultCaptionLook.PixelSize, kResultCaptionLook.Bold));
    const QFontMetrics marks(InterfaceFont(kPositiveMarkLook.PixelSize, kPositiveMarkLook.Bold));
    const int mark = std::max(marks.horizontalAdvance(QString(kAcceptedMark)),
                              marks.horizontalAdvance(QString(kNegativeMark)));
    return kResultFieldSize.width() + kResultGap + unit.horizontalAdvance(WrittenUnit(result)) +
           kResultGap + mark;
}

TResultLineControls::TResultLineControls(const TExercise& exercise, const TResultPlaces& places,
                                         QWidget* window)
    : QObject(window), Window(window) {
    Heading = MakeLabel(window, QStringLiteral("resultsHeading"), kResultsHeadingText,
                        {places.HeadingPixels, true, kYellow}, places.Heading);
    for (std::size_t i = 0; i < exercise.Results.size(); ++i) {
        // The places must hold a line position for each result.
        const int y = places.LineY.at(i);
        TLine line;
        line.Caption =
            MakeLabel(window, IndexedName("resultCaption", i + 1),
                      Text(exercise.Results[i].Caption), kResultCaptionLook, {places.CaptionX, y});
        line.Value = MakeLabel(window, IndexedName("resultValue", i + 1), {}, kResultValueLook,
                               {places.ValueX, y});
        Lines.push_back(line);
        // Filled in after the push, through the stored element, because Lines holds a copy and
        // changes to the local `line` would be lost.
        if (exercise.TypesResults()) addField(exercise.Results[i], i, y, Lines.back());
    }
    // Without typed results PrecisionRule is never made, which is why rightOf tests it for null.
    if (!exercise.TypesResults()) return;
    // Said once for every field, as a subtitle of the results, on the heading's baseline.
    PrecisionRule = MakeLabel(window, QStringLiteral("precisionRule"),
                              Text(std::string(kPrecisionRule)), kHintLook, {});
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: a heading at y 10, 20
    // high, has its bottom at 29, and a rule 14 high goes to y 16 and ends at 29 too.
    const QRect heading = Heading->geometry();
    PrecisionRule->move(heading.right() + kPrecisionRuleGap,
                        heading.bottom() - PrecisionRule->height() + 1);
}

void TResultLineControls::addField(const TResultLine& result, std::size_t i, int y, TLine& line) {
    // Centres the field on the value label it stands in for: at y 100, with a label 18 high and a
    // field 24 high, the top is 100 + 9 - 12 = 97.
    const int top = y + line.Value->sizeHint().height() / 2 - kResultFieldSize.height() / 2;
    line.Field = new QLineEdit(Window);
    line.Field->setObjectName(IndexedName("resultField", i + 1));
    line.Field->setGeometry(QRect({line.Value->x(), top}, kResultFieldSize));
    line.Field->setAccessibleName(CaptionName(result) + QStringLiteral(", ") + SpokenUnit(result));
    // textEdited comes from the user's typing only, not from setText, so mirrorTyped can write to
    // the field without sending the text back as an edit. The index is captured rather than the
    // line, whose address may change as Lines grows.
    connect(line.Field, &QLineEdit::textEdited, this,
            [this, i](const QString& text) { emit edited(i, text); });
    // right() is the last pixel inside: a field at x 100, 80 wide, ends at 179 and its unit starts
    // at 185.
    const int right = line.Field->geometry().right() + kResultGap;
    line.Unit = MakeLabel(Window, IndexedName("resultUnit", i + 1), WrittenUnit(result),
                          kResultCaptionLook, {right, y});
    // Both marks get the same place; mirrorTyped shows at most one of them, as a verdict cannot be
    // both accepted and wrong.
    const int markX = line.Unit->geometry().right() + kResultGap;
    line.PositiveMark = MakeLabel(Window, IndexedName("resultPositiveMark", i + 1), kAcceptedMark,
                                  kPositiveMarkLook, {markX, y});
    line.NegativeMark = MakeLabel(Window, IndexedName("resultNegativeMark", i + 1), kNegativeMark,
                                  kNegativeMarkLook, {markX, y});
    // Lets eventFilter answer the mark's tooltip requests.
    line.NegativeMark->installEventFilter(this);
}

// In the order of the results; empty where the exercise shows its values instead of having them
// typed.
std::vector<QWidget*> TResultLineControls::fields() const {
    std::vector<QWidget*> fields;
    for (const TLine& line : Lines)
        if (line.Field) fields.push_back(line.Field);
    return fields;
}

void TResultLineControls::mirror(const TExercise& exercise, bool outOfDate) {
    const bool shown = exercise.ResultsShown;
    Heading->setVisible(shown);
    PaintLabel(*Heading, kYellow, std::nullopt, outOfDate);
    if (exercise.TypesResults()) {
        mirrorTyped(exercise, outOfDate);
        return;
    }
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        // The text is set even while the results are hidden. The label is placed by hand, with no
        // layout to resize it, so it must be fitted to each new text.
        Lines[i].Value->setText(Text(exercise.Results[i].Text));
        Lines[i].Value->adjustSize();
        Lines[i].Caption->setVisible(shown);
        Lines[i].Value->setVisible(shown);
        PaintLabel(*Lines[i].Caption, kResultCaptionLook.Colour, std::nullopt, outOfDate);
        PaintLabel(*Lines[i].Value, kResultValueLook.Colour, std::nullopt, outOfDate);
    }
}

// `resultsOutOfDate` dims the captions, while each field's marks and description follow that
// field's own change since the check. Changing one answer therefore dims its mark and leaves the
// others as they were.
void TResultLineControls::mirrorTyped(const TExercise& exercise, bool resultsOutOfDate) {
    const bool shown = exercise.ResultsShown;
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        TLine& line = Lines[i];
        // The program's own value is not shown: the learner computes it.
        line.Value->hide();
        line.Caption->setVisible(shown);
        PaintLabel(*line.Caption, kResultCaptionLook.Colour, std::nullopt, resultsOutOfDate);
        for (QWidget* w : {static_cast<QWidget*>(line.Field), static_cast<QWidget*>(line.Unit)})
            w->setVisible(shown);
        // There may be fewer typed results than lines; a line without one gets an empty field, no
        // mark and the precision rule as its description.
        const TTypedResult* typed = i < exercise.Typed.size() ? &exercise.Typed[i] : nullptr;
        const QString text = typed ? Text(typed->Typed) : QString();
        // Set only when the model differs, so that the cursor stays where the learner types.
        if (line.Field->text() != text) line.Field->setText(text);
        const bool accepted = typed && typed->Verdict == TResultVerdict::Accepted;
        const bool wrong = typed && typed->Verdict == TResultVerdict::Wrong;
        line.PositiveMark->setVisible(shown && accepted);
        line.NegativeMark->setVisible(shown && wrong);
        const bool outOfDate = typed && typed->ChangedSinceCheck();
        PaintPositiveMark(*line.PositiveMark, outOfDate);
        PaintNegativeMark(*line.NegativeMark, outOfDate);
        // Each field holds its own message, in words; before any check, the precision asked.
        QString description = typed ? Text(typed->SpokenMessage) : QString();
        if (typed && !typed->HintTex.empty())
            description += QLatin1Char(' ') + SpokenResultHint(typed->HintTex);
        // The order of these steps matters: an accepted result replaces the message, a wrong one
        // puts its mark in front, and the out-of-date note then goes before either. The last step
        // overrides them all when there is no verdict yet. A wrong answer edited since the check
        // thus reads as the note, the mark, a colon, the message and any hint.
        if (accepted) description = kAcceptedMark;
        if (wrong) description = QString(kNegativeMark) + QStringLiteral(": ") + description;
        if (outOfDate) description = QString(kOutOfDate) + QLatin1Char(' ') + description;
        if (!typed || !typed->Verdict) description = Text(std::string(kPrecisionRule));
        line.Field->setAccessibleDescription(description.trimmed());
        // As a row's mark: the mouse reads why in its tooltip, made when asked for.
        line.NegativeMark->setAccessibleDescription(wrong ? Text(typed->SpokenMessage) : QString());
        // Kept for eventFilter, and emptied once the result is no longer wrong, so that an old
        // reason cannot come up in a tooltip.
        line.Message = wrong ? Text(typed->Message) : QString();
    }
    // A rule, not a verdict: it never goes out of date.
    PrecisionRule->setVisible(shown);
}

// Gives the first x, no less than `left`, that clears the shown controls by the feedback gap.
// Adding `scrolled` turns their present positions back into laid-out ones, the kind
// THintLine::showNotice takes: a right edge at 300 with the window scrolled by 20 gives 328.
// isHidden() asks whether a control itself was hidden, so the answer does not depend on the window
// being on screen.
int TResultLineControls::rightOf(int left, QPoint scrolled) const {
    for (const TLine& line : Lines)
        for (const QWidget* w :
             std::initializer_list<const QWidget*>{line.Caption, line.Value, line.Field, line.Unit,
                                                   line.PositiveMark, line.NegativeMark})
            if (w && !w->isHidden())
                left = std::max(left, w->geometry().right() + scrolled.x() + kFeedbackGap);
    if (PrecisionRule && !PrecisionRule->isHidden())
        left = std::max(left, PrecisionRule->geometry().right() + scrolled.x() + kFeedbackGap);
    return left;
}

// Answers tooltip requests on the negative marks from the message mirrorTyped stored; other events
// and objects go to the base class.
bool TResultLineControls::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QObject::eventFilter(watched, event);
    for (const TLine& line : Lines) {
        // Laid out as rich text, a tooltip costs more than the check it explains: it is made
        // only when the mouse rests on the mark.
        if (watched != line.NegativeMark) continue;
        // With nothing to explain, a tooltip still on screen is taken down.
        if (line.Message.isEmpty()) {
            QToolTip::hideText();
        } else {
            // Plain text as the message room shows it, not the notation's rich text.
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                               ToolTipText(Typeset(line.Message).toHtmlEscaped()),
                               line.NegativeMark);
        }
        // Ends the event here, so that neither the label nor its parent handles the request again.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace drill
