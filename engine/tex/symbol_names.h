#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tex/formula_tree.h"

namespace drill {

// One atom of a formula spelled so that two ways of writing the same symbol spell alike:
// braces, spaces, \left and the thin spaces of a number leave no trace, and a letter reads the
// same upright or italic, since the course writes descriptive indices upright (R_\mathrm{S})
// where a reader or a declaration may write them italic (R_S). "λ_{1}", "R_{S}", "(t)".
std::string NameKey(const TFormulaNode& node);

// A declared name found at the start of a row's atoms.
struct TNameMatch {
    std::size_t Atoms = 0;  // how many atoms the name takes
    long double Value = 0;
    // The power written on the name's last atom (λ^2, F(t)^2), to be raised to; none without.
    const TFormulaNode* Power = nullptr;
};

// The symbols a formula may use, by their TeX names, with their values. A name is a letter
// with its index ("R_S", "\lambda_1", "T_{\alpha}"), or such a letter with a bracketed argument
// that belongs to the name ("F(t)", "R_S(t)", "f(T_S)"): where that whole name is declared,
// the letter and its bracket are that name and not a product.
class TSymbolValues {
public:
    // Declares `texName` (a new value for a name declared before); throws std::invalid_argument
    // for TeX that does not parse, or that names no symbol (a number, an operator between).
    // Returns the name's place, by which SetValue gives it another value without reading TeX.
    std::size_t Declare(std::string_view texName, long double value);
    void SetValue(std::size_t place, long double value) { Declared.at(place).Value = value; }

    // The longest declared name the atoms spell from their first one on.
    std::optional<TNameMatch> Match(std::span<const TFormulaNode* const> atoms) const;

    // The declared names as NameKey spells them ("λ_{1}", "R_{S}(t)"), in the order declared:
    // for a message that names what a formula may use.
    std::vector<std::string> Names() const;

private:
    struct TDeclared {
        std::vector<std::string> Keys;  // NameKey of each atom
        long double Value;
    };
    std::vector<TDeclared> Declared;
};

}  // namespace drill
