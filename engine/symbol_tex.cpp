#include "engine/symbol_tex.h"

#include "engine/picture_tex.h"

namespace drill {

std::string SymbolTex(const TSymbol& symbol) {
    if (const auto* picture = std::get_if<TPictureId>(&symbol)) return PictureTex(*picture);
    return std::string(1, std::get<TLetter>(symbol).Letter);
}

std::string IndexedSymbolTex(const TSymbol& symbol, const std::string& index) {
    return SymbolTex(symbol) + "_{" + index + "}";
}

}  // namespace drill
