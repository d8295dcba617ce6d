#pragma once

#include <string>

#include "engine/exercise.h"

namespace drill {

// The TeX a symbol beside a box is composed from, so that a value row's letter and the same
// letter in a formula are one glyph.
std::string SymbolTex(const TSymbol& symbol);

// The symbol with the index a formula gives it, as its subscript: N_1, λ_1 of λ_S(t) = N_1 · λ_1 + …
std::string IndexedSymbolTex(const TSymbol& symbol, const std::string& index);

}  // namespace drill
