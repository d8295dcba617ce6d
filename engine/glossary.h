#pragma once

#include <span>
#include <string>
#include <variant>

#include "engine/exercise.h"

namespace drill {

// What a symbol beside a box is, whatever size or weight it is drawn in.
using TTermKey = std::variant<TPictureId, char>;
TTermKey TermKey(const TSymbol& symbol);

// A quantity's symbol stands beside a value box, a formula beside a step box. For a picture
// this is also what decides the size its letters are typeset at (ui/pictures/type_sizes.h).
enum class TTermKind { Quantity, Formula };

// Symbols as the eye reads them ("T_S") or as a screen reader should say them ("T s").
enum class TNotation { Written, Spoken };

// One symbol or formula of the course: how it is written and read aloud, and what it means.
// Texts are UTF-8 Czech.
struct TTerm {
    TTermKey Key;
    TTermKind Kind;
    const char* Written;  // plain text, subscripts after "_": "T_S", "λ = 1/T_S"
    // Words for a screen reader: "T s", "lambda se rovná jedna lomeno T s"; a picture's are
    // said from its TeX (formula_speech.h), never written beside it.
    const char* Spoken;
    // Quantity: its name in the nominative ("intenzita poruch").
    // Formula: what it gives, as the object of "dává" ("intenzitu poruch ze střední doby ...").
    const char* Meaning;
    const char* Unit;     // "[1/h]"; empty for a formula and for a pure count
    const char* Applies;  // formula: one sentence on when it holds; empty for a quantity
    // The meaning and the sentence in words, where they hold notation a screen reader
    // would spell out ("T_α", "λt"); null where the written text reads aloud as it is.
    const char* SpokenMeaning = nullptr;
    const char* SpokenApplies = nullptr;

    std::string MeaningIn(TNotation notation) const;
    std::string AppliesIn(TNotation notation) const;
    // The unit as written ("[1/h]"), or as a sentence a screen reader says after the meaning
    // ("Jednotkou je jedna za hodinu."); empty for a formula and a pure count.
    std::string UnitIn(TNotation notation) const;
};

// Every symbol and formula that stands beside a box in any task.
std::span<const TTerm> Glossary();
// The entry of `key`; nullptr for a picture that is no symbol (the logo).
const TTerm* FindTerm(TTermKey key);
const TTerm& Term(const TSymbol& symbol);

// What a screen reader says for the box of `cell`: the row's caption and the symbol now beside
// the box, in words ("10 na minus šestou za hodinu: lambda").
std::string SpokenBoxName(const TChoiceRow& row, std::size_t cell);

}  // namespace drill
