/*
 * Holds the steps shared by the making of tasks: one source text becomes the lines of two windows,
 * and a filled exercise gets its final touches. WithText comes first, on a fresh exercise;
 * Finished comes last, because it compares the step rows with each other and computes each result
 * to choose its pattern. Both take the exercise by value and hand it back.
 */
#include "engine/tasks/task_assembly.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace drill {

namespace {

std::vector<std::string> Split(const std::string& text, char end) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(end, from)) != std::string::npos; from = at + 1)
        lines.push_back(text.substr(from, at - from));
    // What follows the last end mark is a line too, so the list is never empty: an empty text
    // gives one empty line.
    lines.push_back(text.substr(from));
    return lines;
}

std::string Without(std::string text, char mark) {
    std::erase(text, mark);
    return text;
}

}  // namespace

std::string StepCaption(std::size_t index) { return std::to_string(index + 1) + ". krok"; }

TExercise WithText(const std::string& text, TExercise exercise) {
    std::string runTogether;
    for (const std::string& line : Split(text, kExerciseLineEnd)) {
        exercise.TaskText.push_back(Without(line, kSelectionLineEnd));
        // An empty line stays in TaskText but adds nothing here, not even a blank; past this point
        // front() has a character to read.
        if (line.empty()) continue;
        if (!runTogether.empty() && runTogether.back() != ' ' && line.front() != ' ')
            runTogether += ' ';
        runTogether += line;
    }
    // Split only after joining: "A |B\nC" gives the exercise lines "A B" and "C", and the
    // selection lines "A " and "B C".
    exercise.SelectionText = Split(runTogether, kSelectionLineEnd);
    return exercise;
}

std::vector<TChoiceRow> StepsKnowingEachOther(std::vector<TChoiceRow> rows) {
    // Formulas are matched by their Symbol, and the row itself is left out by address. Matches are
    // appended, so whatever a row's list held before stays in front.
    for (TChoiceRow& row : rows)
        for (const TChoiceRow& other : rows)
            if (&other != &row)
                for (const TChoiceCell& cell : row.Cells)
                    if (cell.Symbol == other.Cells[other.Correct].Symbol)
                        row.OtherStepsFormulas.push_back(cell.Symbol);
    return rows;
}

std::string VariantPattern(const TResultLine& line) {
    constexpr int kProbabilityDecimals = 4;
    constexpr double kNearOne = 0.01;
    const std::size_t point = line.Pattern.find('.');
    // Nothing to count of 0 (a probability of exactly 1 leaves 1 − R = 0): no digits wanted.
    const auto fourSignificant = [](double value) {
        // The power of ten of the first digit sets the decimals: 12.5 has power 1, so 2 decimals,
        // "12.50".
        return value > 0 ? 3 - static_cast<int>(std::floor(std::log10(value))) : 0;
    };
    const double value = line.Compute();
    int decimals = 0;
    if (line.Unit == " [1]") {
        decimals = kProbabilityDecimals;
        // For R = 0.99953 the rest is 0.00047, its power of ten is −4, and 3 + 4 = 7 decimals are
        // wanted.
        if (1 - value < kNearOne) decimals = std::max(decimals, fourSignificant(1 - value));
    } else {
        decimals = std::max(0, fourSignificant(value));
        // A whole number ending in 0 ("1010") reads as rounded to tens: one decimal keeps its
        // digits significant, unless the value is that whole number.
        const double whole = std::round(value);
        if (decimals == 0 && std::fmod(whole, 10) == 0 && std::fabs(value - whole) > 1e-9 * value)
            decimals = 1;
    }
    // The pattern must hold a point: what stands up to it is kept, and the rest is replaced, so
    // "%.2f" with 4 decimals becomes "%.4f".
    return line.Pattern.substr(0, point + 1) + std::to_string(decimals) + "f";
}

TExercise Finished(TExercise exercise, int number, int variant) {
    exercise.Number = number;
    exercise.Variant = variant;
    exercise.StepRows = StepsKnowingEachOther(std::move(exercise.StepRows));
    if (variant != 0)
        for (TResultLine& line : exercise.Results) {
            line.Pattern = VariantPattern(line);
            line.DropsExactZeros = true;
        }
    return exercise;
}

}  // namespace drill
