#include "engine/exercise.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/numbers/format_result.h"
#include "engine/numbers/unit_words.h"

namespace drill {

TChoiceRow MakeChoiceRow(TRowKind kind, std::size_t index, std::string caption,
                         const std::array<TSymbol, kCellsPerRow>& symbols, int rightBox,
                         std::string positiveMark) {
    const int firstBox =
        kind == TRowKind::Value ? kValueRowFirstBox.at(index) : kStepRowFirstBox.at(index);
    if (rightBox < firstBox || rightBox >= firstBox + static_cast<int>(kCellsPerRow))
        throw std::invalid_argument("right box " + std::to_string(rightBox) +
                                    " is not in the row of " + caption);
    TChoiceRow row{kind,
                   caption,
                   caption,
                   {},
                   static_cast<std::size_t>(rightBox - firstBox),
                   std::move(positiveMark)};
    for (std::size_t c = 0; c < kCellsPerRow; ++c)
        row.Cells[c] = {firstBox + static_cast<int>(c), symbols[c]};
    return row;
}

TChoiceRow& TExercise::Row(std::size_t row) {
    return row < ValueRows.size() ? ValueRows[row] : StepRows[row - ValueRows.size()];
}

const TChoiceRow& TExercise::Row(std::size_t row) const {
    return row < ValueRows.size() ? ValueRows[row] : StepRows[row - ValueRows.size()];
}

void TChoiceRow::Arrange(const TCellOrder& order) {
    std::array<TSymbol, kCellsPerRow> laidOut;
    for (std::size_t i = 0; i < kCellsPerRow; ++i) laidOut[Arrangement[i]] = Cells[i].Symbol;
    const std::size_t laidOutCorrect = Arrangement[Correct];
    for (std::size_t i = 0; i < kCellsPerRow; ++i) {
        Cells[i].Symbol = laidOut[order[i]];
        if (order[i] == laidOutCorrect) Correct = i;
    }
    Arrangement = order;
}

std::optional<TSymbol> TChoiceRow::Ticked() const {
    const auto ticked =
        std::find_if(Cells.begin(), Cells.end(), [](const TChoiceCell& c) { return c.Checked; });
    return ticked != Cells.end() ? std::optional(ticked->Symbol) : std::nullopt;
}

// Within one opening the symbols keep their boxes and a row never shows a symbol twice, so
// the symbol ticked tells the box ticked.
bool TChoiceRow::ChangedSinceCheck() const {
    return Verdict != TVerdict::None && Ticked() != Judged;
}

namespace {

bool RightAsTicked(const TChoiceRow& row) { return row.Cells[row.Correct].Checked; }

}  // namespace

bool TExercise::AnswerChecked() const {
    if (Checks == 0) return false;
    for (std::size_t r = 0; r < RowCount(); ++r)
        if (Row(r).ChangedSinceCheck()) return false;
    return std::none_of(Typed.begin(), Typed.end(),
                        [](const TTypedResult& t) { return t.ChangedSinceCheck(); });
}

void TExercise::TypeResult(std::size_t line, std::string typed) {
    Typed.at(line).Typed = std::move(typed);
}

void TExercise::ClickCell(std::size_t row, std::size_t cell) {
    auto& cells = Row(row).Cells;
    // Clearing the others is not a click of theirs, so the clicked box keeps its new state.
    const bool ticked = !cells[cell].Checked;
    for (auto& c : cells) c.Checked = false;
    cells[cell].Checked = ticked;
}

void TExercise::ResetExercise() {
    for (std::size_t r = 0; r < RowCount(); ++r) {
        auto& row = Row(r);
        for (auto& c : row.Cells) c.Checked = false;
        row.Verdict = TVerdict::None;
        row.Arrange(kLaidOut);
        row.Judged.reset();
        row.Failures = 0;
    }
    CheckOffered = true;
    ResultsShown = false;
    Typed.clear();
    Checks = 0;
    FailedChecks = 0;
    HelpUsed = false;
}

void TExercise::ResetExercise(const TRandomIndex& random) {
    ResetExercise();
    for (std::size_t r = 0; r < RowCount(); ++r) {
        TCellOrder order = kLaidOut;
        // Fisher and Yates: every order equally likely when `random` is fair.
        for (std::size_t i = kCellsPerRow - 1; i > 0; --i)
            std::swap(order[i], order[random(i + 1) % (i + 1)]);
        Row(r).Arrange(order);
    }
}

namespace {

// Digits past a pattern's decimals that must all be zero for a value to be exact at them.
constexpr int kExactnessDigits = 6;

// The decimals of a "%w.pf" pattern.
int PatternDecimals(const std::string& pattern) {
    const std::size_t point = pattern.find('.');
    return point == std::string::npos ? 0 : std::stoi(pattern.substr(point + 1));
}

}  // namespace

bool ResultTextIsExact(const TResultLine& line) {
    const TNumberFormat point{"."};
    const double value = line.Compute();
    const int decimals = PatternDecimals(line.Pattern);
    const std::string number = FormatResult(value, "%." + std::to_string(decimals) + "f", "", point);
    const std::string longer =
        FormatResult(value, "%." + std::to_string(decimals + kExactnessDigits) + "f", "", point);
    const std::string digits = decimals > 0 ? number : number + ".";
    return longer.starts_with(digits) &&
           longer.find_first_not_of('0', digits.size()) == std::string::npos;
}

std::string ResultText(const TResultLine& line, const TNumberFormat& format) {
    const double value = line.Compute();
    if (!line.DropsExactZeros) return FormatResult(value, line.Pattern, line.Unit, format);
    std::string number = FormatResult(value, line.Pattern, "", format);
    if (PatternDecimals(line.Pattern) > 0 && ResultTextIsExact(line)) {
        number.erase(number.find_last_not_of('0') + 1);
        if (number.ends_with(format.DecimalSeparator))
            number.erase(number.size() - format.DecimalSeparator.size());
    }
    return number + line.Unit;
}

TUnit ResultUnit(const TResultLine& line) {
    if (line.Unit.find("1/h") != std::string::npos) return TUnit::PerHour;
    if (line.Unit.find("hodin") != std::string::npos) return TUnit::Hours;
    return TUnit::None;
}

TExampleTexts ExampleNumber(TUnit unit, const TNumberFormat& format) {
    const std::string& comma = format.DecimalSeparator;
    // A rate as small as the course's circuits' rates, below every rate and density a variant
    // asks for (the least, 1/800 000 h, is 1,25 · 10⁻⁶ 1/h): two digits of it are no rounding
    // of any result.
    const std::string exponent = "8";
    const std::string power = "2" + comma + "5·10^-" + exponent;
    const std::string powerSpoken = "2" + comma + "5 krát 10 stříška minus " + exponent;
    switch (unit) {
        case TUnit::Hours:
            // Over 1 % from every variant's time: the nearest is 1282,3 h.
            return {"1295" + comma + "5", "1295" + comma + "5", power, powerSpoken};
        case TUnit::PerHour:
            // Both ways a power of ten is typed, as they are typed.
            return {"2" + comma + "5e-" + exponent + " nebo " + power,
                    "2" + comma + "5 e minus " + exponent + " nebo " + powerSpoken, power,
                    powerSpoken};
        case TUnit::None:
            break;
    }
    return {"0" + comma + "1234", "0" + comma + "1234", power, powerSpoken};
}

TExpectedResult ExpectedResult(const TResultLine& line, const TNumberFormat& format,
                               TExampleTexts& example) {
    const TUnit unit = ResultUnit(line);
    example = ExampleNumber(unit, format);
    const TUnitName name = UnitNameFor(unit);
    return {.Exact = line.Compute(),
            .Kind = unit == TUnit::None ? TQuantityKind::Probability : TQuantityKind::Other,
            .Units = UnitWordsFor(unit),
            .Mistakes = line.Mistakes,
            .Example = {.Written = example.Written,
                        .Spoken = example.Spoken,
                        .Unit = name.Written,
                        .UnitSpoken = name.Spoken,
                        .Power = example.Power,
                        .PowerSpoken = example.PowerSpoken}};
}

void TExercise::CheckTypedResults(const TNumberFormat& format) {
    bool failed = false;
    bool allAccepted = true;
    for (std::size_t i = 0; i < Typed.size(); ++i) {
        TTypedResult& typed = Typed[i];
        TExampleTexts example;
        const TResultFeedback feedback =
            CheckTypedResult(typed.Typed, ExpectedResult(Results[i], format, example), format);
        typed.Judged = typed.Typed;
        typed.Verdict = feedback.Verdict;
        typed.Message = feedback.Message;
        typed.SpokenMessage = feedback.SpokenMessage;
        typed.HintTex.clear();
        if (feedback.Verdict == TResultVerdict::Wrong) {
            ++typed.Failures;
            failed = true;
            if (typed.Failures >= kFailuresBeforeHint) typed.HintTex = ResultHintTex(i);
        }
        allAccepted = allAccepted && feedback.Verdict == TResultVerdict::Accepted;
    }
    // Only a wrong value or the solving check is a try: a field the program could not read,
    // or that needs more digits, asks again without counting.
    if (failed || allAccepted) ++Checks;
    if (failed) ++FailedChecks;
    if (allAccepted) CheckOffered = false;
}

void TExercise::CheckSolution(const TNumberFormat& format) {
    // A solved task no longer offers the check, so it stays solved until the next reset.
    if (!CheckOffered || AnswerChecked()) return;
    const bool rowsRight = std::all_of(ValueRows.begin(), ValueRows.end(), RightAsTicked) &&
                           std::all_of(StepRows.begin(), StepRows.end(), RightAsTicked);
    if (TypesResults() && ResultsShown && rowsRight) return CheckTypedResults(format);
    ++Checks;
    bool allCorrect = true;
    for (std::size_t r = 0; r < RowCount(); ++r) {
        auto& row = Row(r);
        row.Judged = row.Ticked();
        const bool right = row.Cells[row.Correct].Checked;
        row.Verdict = right ? TVerdict::Correct : TVerdict::Wrong;
        if (!right) ++row.Failures;
        allCorrect = allCorrect && right;
    }
    // A variant's fields go while a row is wrong, and keep what was typed for when it is right.
    ResultsShown = allCorrect;
    if (!allCorrect) {
        ++FailedChecks;
        return;
    }
    // Written in a variant too, for what shows the solution; the learner's fields are checked
    // against the exact values, not against these texts.
    for (auto& line : Results) line.Text = ResultText(line, format);
    if (TypesResults()) {
        Typed.resize(Results.size());
        return;
    }
    CheckOffered = false;
}

std::string TExercise::ResultHintTex(std::size_t line) const {
    const auto accepted = [this](std::size_t i) {
        return i < Typed.size() && Typed[i].Verdict == TResultVerdict::Accepted;
    };
    bool earlierAccepted = true;
    for (std::size_t i = 0; i < line; ++i) earlierAccepted = earlierAccepted && accepted(i);
    for (const TChoiceRow& row : StepRows) {
        if (row.Worked.Result != line) continue;
        if (!earlierAccepted && !row.Worked.FromGiven.empty()) return row.Worked.FromGiven;
        return row.Worked.Substituted.empty() ? row.Worked.Tex : row.Worked.Substituted;
    }
    return {};
}

void TExercise::UseHelp() {
    if (!Solved()) HelpUsed = true;
}

std::optional<TCellRef> TExercise::FindBox(int box) const {
    for (std::size_t r = 0; r < RowCount(); ++r) {
        const auto& cells = Row(r).Cells;
        const auto it = std::find_if(cells.begin(), cells.end(),
                                     [box](const TChoiceCell& c) { return c.Box == box; });
        if (it != cells.end()) return TCellRef{r, static_cast<std::size_t>(it - cells.begin())};
    }
    return std::nullopt;
}

}  // namespace drill
