#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/exercise.h"
#include "engine/given_number.h"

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
    // "zadani-1.toml:12:9: right box 30 is not in its row"
    std::string Describe() const;
};

template <typename T>
struct TPlaced {
    T Value{};
    TSourcePlace Place;
};

using TPlacedText = TPlaced<std::string>;

// A given number: the course's value and the values its variants take, in the file's order.
struct TGivenSpec {
    TPlacedText Name;  // as formulas name it: "R_S"
    TGivenNumber Course;
    std::vector<TGivenNumber> Values;
};

struct TSecondReadingSpec {
    TPlaced<int> Box;
    TPlacedText Why, WhySpoken;
};

struct TValueRowSpec {
    TPlacedText Caption;
    std::optional<TPlacedText> Spoken;
    std::array<TSymbol, kCellsPerRow> Symbols;
    TPlaced<int> RightBox;
    TPlacedText Goal;
    std::string SymbolIndex;
    std::optional<TSecondReadingSpec> SecondReading;
};

struct TStepSpec {
    std::array<TSymbol, kCellsPerRow> Symbols;
    TPlaced<int> RightBox;
    TPlacedText Goal;
    TPlacedText Worked;  // TeX
    std::optional<TPlacedText> Substituted, FromGiven;
};

struct TMistakeSpec {
    TPlacedText Formula;  // TeX of the wrong computation, over the given numbers' names
    std::string Sentence;
    bool Rounding = false;
};

struct TResultSpec {
    TPlacedText Caption;
    TPlaced<int> Step;  // from 1: the step whose formula's last side is the result's value
    std::string Pattern, Unit;
    std::vector<TMistakeSpec> Mistakes;
};

struct TTaskFile {
    std::string Name;  // for messages
    int Number = 0;
    TPlacedText Text;
    std::vector<TGivenSpec> Given;
    std::vector<TValueRowSpec> ValueRows;
    std::vector<TStepSpec> Steps;
    std::vector<TResultSpec> Results;
};

using TTaskFileRead = std::variant<TTaskFile, TTaskFileError>;

// Reads a task file's text; `name` names it in messages. Anything it cannot read as a task
// (bad TOML, a missing or unknown key, a value of the wrong kind) is an error with its place.
TTaskFileRead ReadTaskFile(std::string_view text, std::string name);

}  // namespace drill
