#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/answers/result_feedback.h"
#include "engine/answers/typed_result.h"
#include "engine/figure.h"
#include "engine/numbers/number_format.h"

namespace drill {

enum class TRowKind { Value, Step };

// Which of a row's two marks is shown.
enum class TVerdict { None, Correct, Wrong };

// A symbol or formula beside a box, by the TeX it is composed from (tex_parser.h): a letter
// ("t"), a quantity ("T_\mathrm{S}") or a formula. Its TeX is what it is: two symbols are
// the same when their TeX is, and the glossary (glossary.h) knows it by it.
struct TSymbol {
    std::string Tex;
    auto operator<=>(const TSymbol&) const = default;
};

inline constexpr std::size_t kCellsPerRow = 5;
inline constexpr int kFirstBox = 1;
inline constexpr int kLastBox = 35;

// The order of a row's symbols: which laid-out cell's symbol each cell shows.
using TCellOrder = std::array<std::size_t, kCellsPerRow>;
inline constexpr TCellOrder kLaidOut{0, 1, 2, 3, 4};

// Every exercise window numbers its boxes alike: the five boxes of a row are consecutive from
// the first box of the row's kind and place.
inline constexpr std::array<int, 5> kValueRowFirstBox{1, 6, 11, 26, 31};
inline constexpr std::array<int, 3> kStepRowFirstBox{16, 21, 26};

struct TChoiceCell {
    int Box;  // kFirstBox..kLastBox: the number of the window's check box
    TSymbol Symbol;
    bool Checked = false;
};

// A step's formula with the task's numbers put in, as the worked solution shows it.
struct TWorkedStep {
    // Composed by the program when the worked solution opens, and said from the same tree
    // (formula_speech.h): what the eye sees, the ear hears.
    std::string Tex;
    // The result line whose value this step gives; none for an intermediate step whose value
    // is written in the formula itself.
    std::optional<std::size_t> Result;
    // The formula with the numbers put in and nothing worked out yet, where `Tex` goes on to
    // work something out: the hint after a second wrong typed result. Empty: `Tex` is that.
    std::string Substituted = {};
    // The same from the given numbers alone, where the formula puts in an earlier result's
    // value: the hint while that result is not yet accepted, so that it gives no answer away.
    std::string FromGiven = {};
};

// Another symbol that describes a row's given number truly too, though the task's steps use
// the right one. Ticking it is still wrong, but the explanation does not call it false.
struct TSecondReading {
    TSymbol Symbol;
    std::string Why;        // the reading in the course's notation: "R(500 h) = 0,8"
    std::string WhySpoken;  // the same in words, for a screen reader
};

struct TChoiceRow {
    TRowKind Kind;
    std::string Caption;
    // The caption as a screen reader should say it ("10 na minus šestou za hodinu" for
    // "10⁻⁶ [1/h]"); the caption itself where it reads aloud as it is.
    std::string SpokenCaption;
    std::array<TChoiceCell, kCellsPerRow> Cells;
    std::size_t Correct;  // index into Cells
    std::string PositiveMark;
    // What the row asks for, as a noun phrase: value row, what the given number is ("čas");
    // step row, what the step has to find. The hint after a second wrong check.
    std::string Goal = {};
    TWorkedStep Worked = {};  // step rows only
    // Value rows whose quantity the formulas index ("1" of N_1 and λ_1 for circuits TS1): the
    // worked solution writes the right symbol with it. Empty for the others.
    std::string SymbolIndex = {};
    TVerdict Verdict = TVerdict::None;
    // The order the symbols stand in now. Boxes never move: only the symbols, and the right
    // answer with its symbol.
    TCellOrder Arrangement = kLaidOut;

    // Puts laid-out symbol order[i] beside the box of cell i.
    void Arrange(const TCellOrder& order);
    // What was ticked when the row was last judged: explanations speak of that symbol even
    // after the boxes change, and follow the symbol wherever it stands.
    std::optional<TSymbol> Judged = std::nullopt;
    // Checks of this opening that found the row wrong; its explanation says more as they
    // grow, and a row that is right for a while keeps its count.
    int Failures = 0;
    std::optional<TSecondReading> SecondReading = std::nullopt;  // value rows only
    // Step rows of a task whose steps stand alone: the formulas right in the task's other
    // steps. Ticked here they are still wrong, and the explanation says they belong elsewhere.
    std::vector<TSymbol> OtherStepsFormulas = {};

    // The symbol ticked now, if any.
    std::optional<TSymbol> Ticked() const;
    // The row is marked, and its boxes no longer hold what that mark judged: the mark speaks
    // of an earlier answer. A row changed and changed back is not out of date.
    bool ChangedSinceCheck() const;
};

// A source of chance: a whole number from 0 to bound - 1, each equally likely.
using TRandomIndex = std::function<std::size_t(std::size_t bound)>;

// Row `index` of its kind (0 the top value row or "1. krok"), its boxes numbered from that
// row's first box. The right answer is named by box number, as the task sheets name it; a box
// outside the row is a mistake in the task's data and throws std::invalid_argument.
TChoiceRow MakeChoiceRow(TRowKind kind, std::size_t index, std::string caption,
                         const std::array<TSymbol, kCellsPerRow>& symbols, int rightBox,
                         std::string positiveMark);

inline constexpr const char* kNegativeMark = "ŠPATNĚ";

// From this failed check of a row, or of a typed result, on, its explanation ends with the
// hint.
inline constexpr int kFailuresBeforeHint = 2;

// A result value is computed in extended precision and kept as a double; the function does
// both. Where a value lies near a rounding boundary, its last written digit depends on both
// steps, and this way every result reads as the course's printed answer to its task.
using TCompute = std::function<double()>;

struct TResultLine {
    std::string Caption;
    TCompute Compute;
    std::string Pattern;  // "%w.pf"
    std::string Unit;
    std::string Text;  // last text written by a successful check; kept across resets
    // The wrong values a learner typically computes instead, each named by its own sentence;
    // tried before the mistakes any result can show.
    std::vector<TTypicalMistake> Mistakes = {};
    // A value that the pattern's decimals hold exactly is written without trailing zeros
    // ("40000", "0,00001"): a variant's results, not the course's, whose patterns are fixed.
    bool DropsExactZeros = false;
};

// The text of a result line's value as a check writes it in `format`.
std::string ResultText(const TResultLine& line, const TNumberFormat& format);

// Whether the line's value is exactly what its text says, not rounded to it: "=" before it,
// else "≐".
bool ResultTextIsExact(const TResultLine& line);

// The unit a result line's value is given in, as its unit text says.
TUnit ResultUnit(const TResultLine& line);
// The example number the reader's messages show, written with the regional settings'
// separator and said.
struct TExampleTexts {
    std::string Written;
    std::string Spoken;
    // A power of ten with its caret, for a power typed without one.
    std::string Power;
    std::string PowerSpoken;
};

// The example numbers of a result in `unit`: none of them is the result of any variant
// (tested over all of them), so that a message never gives the answer away.
TExampleTexts ExampleNumber(TUnit unit, const TNumberFormat& format);

// What a typed value of the line is checked against; `example` receives the example number
// and must outlive the result, as must the line.
TExpectedResult ExpectedResult(const TResultLine& line, const TNumberFormat& format,
                               TExampleTexts& example);

// Rows are addressed in check order: value rows top to bottom, then step rows.
struct TCellRef {
    std::size_t Row;
    std::size_t Cell;
    bool operator==(const TCellRef&) const = default;
};

class TExercise {
public:
    int Number = 0;  // 1..kExerciseCount: the task's place in the course, set by MakeExercise
    // The variant whose numbers the task was given (1..9999); 0 for the course's own numbers.
    int Variant = 0;
    std::vector<std::string> TaskText{};
    // The same words as the selection window breaks them; it wraps what is longer than a line.
    std::vector<std::string> SelectionText{};
    std::vector<TChoiceRow> ValueRows;
    std::vector<TChoiceRow> StepRows;
    std::vector<TResultLine> Results;
    // A variant's results as typed, one per result line, once its rows were all found right;
    // empty before and in the course's own task, whose results the program computes.
    std::vector<TTypedResult> Typed = {};
    TFigures Figures = {};  // drawn by the worked solution
    bool CheckOffered = true;
    bool ResultsShown = false;
    // Checks counted since the last reset: a check runs only while it is offered, and counts
    // only an answer that no check of this opening has judged as it stands.
    int Checks = 0;
    // Those of them that found a row or a typed result wrong. In the course's task every check
    // but the solving one; a variant's check that finds its rows right is no failure, though
    // the learner has yet to type the results.
    int FailedChecks = 0;
    // The worked solution was opened while the task was not yet solved.
    bool HelpUsed = false;

    // The user toggled the box of this cell; every other box of its row is cleared.
    void ClickCell(std::size_t row, std::size_t cell);
    // Unticks every box, hides marks and results and offers the check again; every row
    // stands as laid out.
    void ResetExercise();
    // The same, but the symbols of every row stand in a new random order drawn from `random`.
    void ResetExercise(const TRandomIndex& random);
    // Judges every row; a fully right answer computes and shows the results, written in
    // `format`, and withdraws the check. Does nothing while the check is withdrawn, nor when
    // the answer is the one the last check judged: that would only count a try not made.
    void CheckSolution(const TNumberFormat& format);
    // A variant's results are typed and checked; the course's own task computes them.
    bool TypesResults() const { return Variant != 0; }
    // The learner changed what the field of result line `line` holds.
    void TypeResult(std::size_t line, std::string typed);
    // The learner opened the worked solution; once the task is solved this changes nothing.
    void UseHelp();

    std::size_t RowCount() const { return ValueRows.size() + StepRows.size(); }
    TChoiceRow& Row(std::size_t row);
    const TChoiceRow& Row(std::size_t row) const;

    // Where box number `box` stands, if this exercise has it.
    std::optional<TCellRef> FindBox(int box) const;
    // True once every row is marked correct (and so results are shown) and, in a variant, every
    // typed result was accepted.
    bool Solved() const { return ResultsShown && !CheckOffered; }
    // A check of this opening has judged the answer as it stands now: every mark is current.
    bool AnswerChecked() const;
    // The worked solution is offered once the task is solved, or after this many checks of
    // one opening have failed.
    static constexpr int kChecksBeforeHelp = 3;
    bool WorkedSolutionOffered() const { return Solved() || FailedChecks >= kChecksBeforeHelp; }
    // The formula of the step that gives result line `line`, with the numbers put in and
    // nothing worked out; empty if no step gives it.
    std::string ResultHintTex(std::size_t line) const;

private:
    // A variant's check once its rows are right: the typed results are judged.
    void CheckTypedResults(const TNumberFormat& format);
};

}  // namespace drill
