#include "engine/symbol_tex.h"

namespace drill {

std::string SymbolTex(const TSymbol& symbol) { return symbol.Tex; }

std::string IndexedSymbolTex(const TSymbol& symbol, const std::string& index) {
    return SymbolTex(symbol) + "_{" + index + "}";
}

}  // namespace drill
