#pragma once

#include <string>
#include <string_view>

namespace drill {

// The text of task `task`'s file exercises/tasks/zadani-<task>.toml as it was when the program
// was built; empty for a task that has no file yet.
std::string_view TaskFileText(int task);

// The file's name, for messages: "zadani-1.toml".
std::string TaskFileName(int task);

}  // namespace drill
