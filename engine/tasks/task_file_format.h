#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/exercise.h"
#include "engine/numbers/unit.h"
#include "engine/numbers/given_number.h"

namespace drill {

// What a task file holds, read but not yet put together: the texts still name the numbers
// ("{R_S}" in words, "\given{R_S}" in TeX), and every part keeps where it stands in the file,
// for the messages of whatever is found wrong with it later.

struct TSourcePlace {
    int Line = 0;  // from 1
    int Column = 0;
    bool operator==(const TSourcePlace&) const = default;
};

struct TTaskFileError {
    std::string File;
    TSourcePlace Place;
    std::string What;
    // "zadani-1.toml:12:9: right box 30 is not in its row"; without a place (Line 0) for a
    // fault of the whole file: "zadani-1.toml: soubor nelze přečíst".
    std::string Describe() const;
};

template <typename T>
struct TPlaced {
    T Value{};
    TSourcePlace Place;
};

using TPlacedText = TPlaced<std::string>;

// A given number worked out from the given numbers before it, for each variant: what a task
// gives already computed (f = λ/e), or an exact product its worked steps write (λt).
struct TDerivedEntry {
    TPlacedText Formula;  // TeX over the earlier given numbers' names
    // Rounded either to so many significant digits or to so many decimals.
    std::optional<int> SignificantDigits, Decimals;
};

// A given number: the course's value and the values its variants take, in the file's order.
// A number the course does not give (the λ that task 3's f comes from) has no course value.
struct TGivenEntry {
    TPlacedText Name;  // as formulas name it: "R_S"
    std::optional<TGivenNumber> Course;
    std::vector<TGivenNumber> Values;  // none for a derived number
    std::optional<TDerivedEntry> Derived;
    // Written as a factor times a power of ten ("2 · 10⁻⁶"), as the course gives rates.
    bool PowerOfTen = false;
};

struct TSecondReadingEntry {
    TPlaced<int> Symbol;  // the other symbol's place in the row, from 1
    TPlacedText Why, WhySpoken;
};

struct TValueRowEntry {
    TPlacedText Caption;
    std::optional<TPlacedText> Spoken;
    std::array<TSymbol, kCellsPerRow> Symbols;
    // The right symbol's place in Symbols, from 1: a teacher counts the row, not the window's
    // boxes, and a row moved in the file keeps its answer.
    TPlaced<int> Right;
    TPlacedText Goal;
    std::string SymbolIndex;
    std::optional<TSecondReadingEntry> SecondReading;
};

// Another form of a step where 1/x of a given number x is a short decimal (1/0,8 = 1,25):
// there the step writes that decimal, "\inverse{x}" in its TeX.
struct TShortInverseEntry {
    TPlacedText Of;         // the given number's name
    TPlaced<int> Decimals;  // at most so many decimals make it short
    TPlacedText Worked;
    // The step's own formula stays as its hint from the given numbers alone.
    bool FromGivenIsWorked = false;
};

struct TStepEntry {
    std::array<TSymbol, kCellsPerRow> Symbols;
    TPlaced<int> Right;  // as a value row's
    TPlacedText Goal;
    TPlacedText Worked;  // TeX
    std::optional<TPlacedText> Substituted, FromGiven;
    // Formulas of the row that the task uses in another step though no other step's right one.
    std::vector<TSymbol> OtherFormulas;
    std::optional<TShortInverseEntry> ShortInverse;
};

struct TMistakeEntry {
    TPlacedText Formula;  // TeX of the wrong computation, over the given numbers' names
    std::string Sentence;
    bool Rounding = false;
};

struct TResultEntry {
    TPlacedText Caption;
    TPlaced<int> Step;  // from 1: the step whose formula's last side is the result's value
    std::string Pattern, Unit;
    std::vector<TMistakeEntry> Mistakes;
};

// A number of a figure: a given number's value (written with its decimals, as a power of ten
// where the task gives it so), a result's (written by its pattern; hours whole or to two
// decimals) or a formula's over the task's names (written with so many decimals).
struct TFigureNumberEntry {
    enum class TFrom { Given, Result, Formula };
    TFrom From = TFrom::Given;
    TPlacedText Name;         // the given number's name, or the formula's TeX
    TPlaced<int> Result;      // from 1
    int Decimals = 0;         // of a formula
    TUnit Unit = TUnit::None;
};

// A named number of a figure: "T_α = 500 h", or the name alone where the number is not written.
struct TFigureQuantityEntry {
    std::optional<TSymbol> Symbol;  // none: the number alone
    std::string Index;              // "1" of λ_1
    // The time the symbol is taken at: "R_S(1000 h)".
    std::optional<TFigureNumberEntry> At;
    TFigureNumberEntry Number;
    bool Written = true;
    // A time mark the time axis is drawn far enough to show; one beyond it is said to be so.
    bool Reached = true;
};

struct TFigureGroupEntry {
    // A given number's name, or the count itself.
    std::variant<int, TPlacedText> Count;
    std::string Name, Spoken;
    bool EachDrawn = false;
    TFigureQuantityEntry Known;
};

struct TGraphEntry {
    TPlacedText Kind;  // "spolehlivost", "spolehlivost systému", "hustota"
    TFigureNumberEntry Rate;
    TFigureQuantityEntry Time, Value;
    std::vector<TFigureQuantityEntry> TimeMarks;
};

// What the worked solution draws: a block diagram where there are groups, and graphs.
struct TFiguresEntry {
    std::vector<TFigureGroupEntry> Groups;
    std::vector<TFigureQuantityEntry> System;
    std::vector<TGraphEntry> Graphs;
};

struct TTaskFile {
    std::string Name;  // for messages
    int Number = 0;
    TPlacedText Text;
    std::vector<TGivenEntry> Given;
    // A chain of \le over the given numbers that every variant keeps:
    // "0{,}01 \le \lambda t \le 2".
    std::optional<TPlacedText> Condition;
    // Given numbers no two of which a variant gives equal: two types of circuits with one
    // rate would read as one type counted twice.
    std::vector<TPlacedText> Different;
    std::vector<TValueRowEntry> ValueRows;
    std::vector<TStepEntry> Steps;
    std::vector<TResultEntry> Results;
    TSourcePlace NumberPlace = {};
    TFiguresEntry Figures = {};
};

// A given number takes at most so many values, and its task's pool is made of at most so many
// combinations of them (task 2's are 194 400): a file with more is refused, not read for
// minutes.
inline constexpr std::size_t kMostPoolMembers = 1'000'000;

using TTaskFileRead = std::variant<TTaskFile, TTaskFileError>;

// Reads a task file's text; `name` names it in messages. Anything it cannot read as a task
// (bad TOML, a missing or unknown key, a value of the wrong kind) is an error with its place.
TTaskFileRead ReadTaskFile(std::string_view text, std::string name);

}  // namespace drill
