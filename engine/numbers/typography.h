#pragma once

#include <string>
#include <string_view>

namespace drill {

inline constexpr std::string_view kNonBreakingSpace = "\u00A0";

// Czech typesetting for the program's own texts before they go into a label or tooltip: the
// blank after a one-letter preposition or conjunction (k, s, v, z, o, u, a, i), between a
// number and its unit ("500 hodin", "96 %", "250 000"), and around an ordinal ("na 2. pokus")
// becomes a non-breaking space, so a line never ends there.
std::string WithNonBreakingSpaces(std::string_view text);

// A text in the course's written notation as rich text (HTML) for a label or tooltip: "_"
// makes the one character after it a subscript ("T_α", "λ_S"), "^" the character after it or
// the bracket it opens a superscript ("(F_0(t))^N", "e^(−λ_S · t)", brackets dropped); "<",
// ">" and "&" are escaped. Anything else stays as it is.
std::string AsRichText(std::string_view text);

}  // namespace drill
