#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/tex/formula_tree.h"

namespace drill {

// Where a TeX text leaves the subset the composer knows, and what it expected there.
// Its words reach a teacher whose task file holds the formula, who is told the place apart.
struct TTexError {
    std::size_t Offset = 0;  // in bytes from the start of the TeX
    std::string Expected;    // "„}“ k „{“ na 4. znaku"
    std::string Describe() const;  // "vzorec nelze přečíst, očekává se „}“ k „{“ na 4. znaku"
};

// How many characters of UTF-8 `text` stand before byte `offset`.
std::size_t CharactersBefore(std::string_view text, std::size_t offset);

struct TParsedFormula {
    TFormulaNode Root;  // a Row; empty when there is an error
    std::optional<TTexError> Error;
};

// Reads the math-mode TeX the course's formulas are written in: letters, digits (with "{,}"
// or "." as the decimal mark and "\," between digit groups), the Greek letters, "_" and "^",
// \frac, \dfrac, \sqrt and \sqrt[n], \ln, \log, \cdot, \times, + - = /, round and square brackets
// (also as \left( \right)), \mathrm and the spaces \, \: \; \! "\ " \quad. Anything else is an
// error at its place, never a formula with a part left out. Independent of the C locale.
TParsedFormula ParseTex(std::string_view tex);

}  // namespace drill
