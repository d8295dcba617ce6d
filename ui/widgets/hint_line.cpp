/*
 * Shows one explanation or notice at a time in a single label, and passes the typed results'
 * messages on to a separate object that exists only when there are captions. Places are kept as
 * laid out and shifted by the window's scrolling each time the label is placed.
 */
#include "ui/widgets/hint_line.h"

#include <QLabel>
#include <utility>

#include "ui/look/look.h"
#include "ui/look/screen_fit.h"
#include "ui/widgets/exercise_looks.h"
#include "ui/widgets/result_messages.h"

namespace drill {

THintLine::THintLine(QRect line, std::vector<QString> captions, QRect messageRoom, QWidget* window)
    : QObject(window), Window(window), Line(line) {
    Label = MakeLabel(window, QStringLiteral("hint"), {}, kHintLook, {});
    // Rich text, so that the notation's sub- and superscripts are set.
    Label->setTextFormat(Qt::RichText);
    Label->setWordWrap(true);
    Label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label->setGeometry(Line);
    if (!captions.empty()) Messages = new TResultMessages(std::move(captions), messageRoom, window);
}

// With the window scrolled down by 40, a place laid out at y 300 is set at y 260.
void THintLine::show(QRect place, const QString& written, const QString& spoken) {
    // On a screen too small for the window its controls may be scrolled.
    Label->setGeometry(place.translated(-ScrolledBy(*Window)));
    Label->setText(written);
    Label->setAccessibleName(spoken);
    Label->show();
}

void THintLine::showRowExplanation(const QString& written, const QString& spoken) {
    show(Line, TypesetRich(written), spoken);
}

// `left` is a laid-out coordinate, not a scrolled one, because show() takes the scrolling off.
void THintLine::showNotice(const QString& text, int left) {
    show(QRect(QPoint(left, Line.top()), Line.bottomRight()), TypesetRich(text), text);
}

// Restores the full width that a notice may have narrowed; the old text stays in the hidden label.
void THintLine::clear() {
    Label->setGeometry(Line.translated(-ScrolledBy(*Window)));
    Label->hide();
}

void THintLine::showResultMessages(const std::vector<TTypedResult>& typed, bool fieldsShown) {
    if (Messages) Messages->mirror(typed, fieldsShown);
}

}  // namespace drill
