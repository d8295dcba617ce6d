#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace drill {

// A formula written as a chain "A = B = C" that is too wide for its place goes on two lines,
// broken before its last "=" as a displayed chain is: "A = B" and "= C". None where the
// formula has fewer than two "=" outside braces, so that each line still says something.
struct TTexLines {
    std::string First;
    std::string Second;
    bool operator==(const TTexLines&) const = default;
};

std::optional<TTexLines> BreakBeforeLastEquals(std::string_view tex);

// What a formula "A = B …" says is worked out: its left side A; none without "=" outside
// braces.
std::optional<std::string> LeftOfFirstEquals(std::string_view tex);

}  // namespace drill
