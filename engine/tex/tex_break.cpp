/*
 * Scans TeX once for the equals signs outside braces and cuts the string at the last or the first
 * of them.
 */
#include "engine/tex/tex_break.h"

#include <vector>

namespace drill {

namespace {

// The spaces are part of the mark, so "A=B" counts as having no equals sign.
constexpr std::string_view kEquals = " = ";

// Where each " = " outside braces stands.
std::vector<std::size_t> TopLevelEquals(std::string_view tex) {
    std::vector<std::size_t> equals;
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
    return equals;
}

}  // namespace

std::optional<TTexLines> BreakBeforeLastEquals(std::string_view tex) {
    const std::vector<std::size_t> equals = TopLevelEquals(tex);
    if (equals.size() < 2) return std::nullopt;
    const std::size_t last = equals.back();
    // Skipping one byte drops the space before the sign: in "A = B = C" the last mark starts at 5,
    // so the lines are bytes 0 to 4 and the rest from 6.
    return TTexLines{std::string(tex.substr(0, last)), std::string(tex.substr(last + 1))};
}

std::optional<std::string> LeftOfFirstEquals(std::string_view tex) {
    const std::vector<std::size_t> equals = TopLevelEquals(tex);
    if (equals.empty()) return std::nullopt;
    return std::string(tex.substr(0, equals.front()));
}

}  // namespace drill
