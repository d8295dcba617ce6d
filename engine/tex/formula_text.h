#pragma once

#include <string>

#include "engine/tex/formula_tree.h"

namespace drill {

// A formula as plain text, as the glossary writes its notation: subscripts after "_", powers
// after "^", a fraction as "a/b", spaces around relations and binary operators: "λ_0",
// "λ_0 = 1/T_0". For symbols the course does not name, which have no written form of their own.
std::string PlainText(const TFormulaNode& node);

}  // namespace drill
