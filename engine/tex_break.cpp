#include "engine/tex_break.h"

#include <vector>

namespace drill {

std::optional<TTexLines> BreakBeforeLastEquals(std::string_view tex) {
    constexpr std::string_view kEquals = " = ";
    std::vector<std::size_t> equals;  // where each "=" outside braces stands
    int depth = 0;
    for (std::size_t i = 0; i < tex.size(); ++i) {
        if (tex[i] == '\\') {
            ++i;  // an escaped brace opens nothing
        } else if (tex[i] == '{') {
            ++depth;
        } else if (tex[i] == '}') {
            --depth;
        } else if (depth == 0 && tex.substr(i, kEquals.size()) == kEquals) {
            equals.push_back(i);
        }
    }
    if (equals.size() < 2) return std::nullopt;
    const std::size_t last = equals.back();
    return TTexLines{std::string(tex.substr(0, last)), std::string(tex.substr(last + 1))};
}

}  // namespace drill
