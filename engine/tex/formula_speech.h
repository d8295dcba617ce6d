#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/tex/formula_tree.h"

namespace drill {

// A formula in Czech words for a screen reader, read from its tree: "lambda se rovná jedna
// lomeno T s", "R nula se rovná desátá odmocnina z nula celá devět", "10 na minus šestou"
// read "deset na minus šestou". No notation is left in it.
std::string SpeakFormula(const TFormulaNode& root);

// The same from the TeX; nothing when the TeX is outside the composer's subset.
std::optional<std::string> SpeakTex(std::string_view tex);

}  // namespace drill
