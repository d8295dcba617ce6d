#pragma once

#include <optional>
#include <string_view>

#include "engine/tasks/task_file_format.h"

namespace drill {

// A task file is at most this long: the course's are a few kilobytes.
inline constexpr std::size_t kMaxTaskFileBytes = 1024 * 1024;

struct TTextFault {
    TSourcePlace Place;
    std::string What;
};

// What in a teacher's text must be refused before toml++ reads it: a file over
// kMaxTaskFileBytes, bytes that are no UTF-8, a NUL byte, and a letter beyond ASCII where
// toml++ 3.3 asks whether it is a space. There its table of spaces runs into an unreachable
// branch (undefined behaviour) for many letters, "č" and "á" among them: outside quotes and
// comments, right after a backslash in a """ text, and first after a line-ending backslash;
// and a table's header whose name starts with neither a letter, digit, "_", "-" nor quotes,
// which toml++ assumes it does, and a "}" where a list's next value should start.
// Places count lines and characters from 1, as toml++'s do.
std::optional<TTextFault> GuardTaskText(std::string_view text);

}  // namespace drill
