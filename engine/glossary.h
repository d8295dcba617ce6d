#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/exercise.h"

namespace drill {

// A quantity's symbol stands beside a value box, a formula beside a step box.
enum class TTermKind { Quantity, Formula };

// Symbols as the eye reads them ("T_S") or as a screen reader should say them ("T s").
enum class TNotation { Written, Spoken };

// One symbol or formula of the course: how it is written and read aloud, and what it means.
// Texts are UTF-8 Czech.
struct TTerm {
    // The TeX it is composed from, as ČSN EN ISO 80000-2 sets it (glossary.cpp): what it is
    // known by, in the tasks' symbols as here.
    const char* Tex;
    TTermKind Kind;
    const char* Written;  // plain text, subscripts after "_": "T_S", "λ = 1/T_S"
    // Words for a screen reader: "T s", "lambda se rovná jedna lomeno T s"; all but a
    // letter's are said from the TeX (formula_speech.h), never written beside it.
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

// Every symbol and formula of the course that stands beside a box.
std::span<const TTerm> Glossary();
// The course's entry of `tex`; nullptr for a symbol the course does not know.
const TTerm* FindTerm(std::string_view tex);
// The entry of a symbol; for one the course does not know (a teacher's own task may bring
// it), an entry made from its TeX alone: written and said as the TeX reads, a formula if it
// states a relation, with no meaning, unit or sentence (`Meaning` empty). Made once per TeX.
const TTerm& Term(const TSymbol& symbol);

// What a screen reader says for the box of `cell`: the row's caption and the symbol now beside
// the box, in words ("10 na minus šestou za hodinu: lambda").
std::string SpokenBoxName(const TChoiceRow& row, std::size_t cell);

}  // namespace drill
