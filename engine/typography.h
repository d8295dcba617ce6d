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

}  // namespace drill
