#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tex/formula_value.h"
#include "engine/tex/symbol_names.h"

namespace drill {

// One side of a chain of relations, "\sqrt[10]{0{,}9}" of "R_0 = \sqrt[10]{0{,}9} = 0{,}98952".
struct TChainSide {
    std::string Tex;         // as written, without the blanks around it
    std::size_t Offset = 0;  // where that text begins in the chain's TeX
    TFormulaValue Value;
};

// A formula read as sides between its relations: a worked step names what it computes on its
// left and works it out on the right, each side a value of its own.
struct TFormulaChain {
    std::vector<TChainSide> Sides;     // left to right; one for a formula without a relation
    std::optional<TValueError> Error;  // TeX that does not parse: no sides then

    // The left side, which names what the chain computes: "R_0".
    std::string Name() const { return Sides.empty() ? std::string() : Sides.front().Tex; }
};

TFormulaChain EvaluateChain(std::string_view tex, const TSymbolValues& symbols);

}  // namespace drill
