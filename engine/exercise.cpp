#include "engine/exercise.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/format_result.h"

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

bool TExercise::AnswerChecked() const {
    if (Checks == 0) return false;
    for (std::size_t r = 0; r < RowCount(); ++r)
        if (Row(r).ChangedSinceCheck()) return false;
    return true;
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
    Checks = 0;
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

std::string ResultText(const TResultLine& line, const TNumberFormat& format) {
    return FormatResult(line.Compute(), line.Pattern, line.Unit, format);
}

void TExercise::CheckSolution(const TNumberFormat& format) {
    // A solved task no longer offers the check, so it stays solved until the next reset.
    if (!CheckOffered || AnswerChecked()) return;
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
    if (!allCorrect) return;
    ResultsShown = true;
    for (auto& line : Results) line.Text = ResultText(line, format);
    CheckOffered = false;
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
