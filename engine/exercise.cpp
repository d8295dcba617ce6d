#include "engine/exercise.h"

#include <algorithm>

#include "engine/format_result.h"

namespace drill {

TChoiceRow& TExercise::Row(std::size_t row) {
    return row < ValueRows.size() ? ValueRows[row] : StepRows[row - ValueRows.size()];
}

const TChoiceRow& TExercise::Row(std::size_t row) const {
    return row < ValueRows.size() ? ValueRows[row] : StepRows[row - ValueRows.size()];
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
    }
    CheckOffered = true;
    ResultsShown = false;
}

void TExercise::CheckSolution() {
    // A solved task no longer offers the check, so it stays solved until the next reset.
    if (!CheckOffered) return;
    bool allCorrect = true;
    for (std::size_t r = 0; r < RowCount(); ++r) {
        auto& row = Row(r);
        const bool right = row.Cells[row.Correct].Checked;
        row.Verdict = right ? TVerdict::Correct : TVerdict::Wrong;
        allCorrect = allCorrect && right;
    }
    if (!allCorrect) {
        CheckOffered = true;
        return;
    }
    ResultsShown = true;
    for (auto& line : Results) line.Text = FormatResult(line.Compute(), line.Pattern, line.Unit);
    CheckOffered = false;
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
