#include "engine/explanation.h"

#include <algorithm>

namespace drill {

namespace {

const char* Symbol(const TTerm& term, TNotation notation) {
    return notation == TNotation::Written ? term.Written : term.Spoken;
}

// What the ticked symbol is, whatever row it stands in. Written, the unit follows the symbol
// as the course writes it; spoken, brackets would be read out, so it comes last in a sentence
// of its own, and a formula ends where the ear hears a full stop.
std::string Choice(const TTerm& term, TNotation notation) {
    const std::string symbol = Symbol(term, notation);
    // A symbol the course does not know has nothing to say of itself but that it is wrong here.
    if (!*term.Meaning) {
        if (term.Kind == TTermKind::Quantity)
            return "Zaškrtnutá značka " + symbol + " sem nepatří.";
        // Spoken, a formula ends where the ear hears a full stop, as below.
        return notation == TNotation::Written ? "Zaškrtnutý vztah " + symbol + " sem nepatří."
                                              : "Zaškrtnutý vztah: " + symbol + ". Sem nepatří.";
    }
    if (term.Kind == TTermKind::Formula) {
        const std::string gives = notation == TNotation::Written
                                      ? "Zaškrtnutý vztah " + symbol + " dává "
                                      : "Zaškrtnutý vztah: " + symbol + ". Dává ";
        return gives + term.MeaningIn(notation) + ". " + term.AppliesIn(notation);
    }
    const std::string unit = term.UnitIn(notation);
    if (unit.empty())
        return "Zaškrtnutá značka " + symbol + " je " + term.MeaningIn(notation) + ".";
    if (notation == TNotation::Written)
        return "Zaškrtnutá značka " + symbol + " " + unit + " je " + term.Meaning + ".";
    return "Zaškrtnutá značka " + symbol + " je " + term.MeaningIn(notation) + ". " + unit;
}

// The right symbol is left unnamed: at the first failed check it would be the answer.
std::string SecondReading(const TSecondReading& reading, TNotation notation) {
    const std::string why = notation == TNotation::Written ? reading.Why : reading.WhySpoken;
    return "I značka " + std::string(Symbol(Term(reading.Symbol), notation)) +
           " by zadanou hodnotu popsala správně (" + why +
           "); postup tohoto příkladu ale počítá s jinou značkou.";
}

std::string Hint(const TChoiceRow& row) {
    if (row.Kind == TRowKind::Value) return kHintLead + ("zadaná hodnota je " + row.Goal + ".");
    return kHintLead + ("v tomto kroku se hledá " + row.Goal + ".");
}

bool BelongsToOtherStep(const TChoiceRow& row, const TSymbol& ticked) {
    return std::find(row.OtherStepsFormulas.begin(), row.OtherStepsFormulas.end(), ticked) !=
           row.OtherStepsFormulas.end();
}

}  // namespace

std::string ExplainWrongRow(const TChoiceRow& row, TNotation notation) {
    if (row.Verdict != TVerdict::Wrong) return {};
    std::string text = kNothingTicked;
    if (row.Judged) {
        text = Choice(Term(*row.Judged), notation);
        if (row.SecondReading && row.SecondReading->Symbol == *row.Judged)
            text += " " + SecondReading(*row.SecondReading, notation);
        if (BelongsToOtherStep(row, *row.Judged)) text += std::string(" ") + kOtherStep;
    }
    if (row.Failures >= kFailuresBeforeHint) text += " " + Hint(row);
    return text;
}

}  // namespace drill
