#include "engine/explanation.h"

#include "engine/glossary.h"

namespace drill {

std::string ExplainWrongRow(const TChoiceRow& row, TNotation notation) {
    if (row.Verdict != TVerdict::Wrong) return {};
    if (!row.Judged) return kNothingTicked;

    const TTerm& term = Term(*row.Judged);
    const std::string symbol = notation == TNotation::Written ? term.Written : term.Spoken;
    std::string text;
    if (term.Kind == TTermKind::Quantity) {
        text = "Zaškrtnutá značka " + symbol + " je " + term.Meaning;
        if (*term.Unit) text += std::string(" ") + term.Unit;
    } else {
        text = "Zaškrtnutý vztah " + symbol + " dává " + term.Meaning + ". " + term.Applies;
    }
    if (row.Kind == TRowKind::Value) return text + "; " + row.Caption + " je " + row.Goal + ".";
    return text + " " + row.Goal;
}

}  // namespace drill
