#pragma once

#include <span>
#include <string>
#include <string_view>

namespace drill {

// A task file of exercises/tasks/ as it was when the program was built.
struct TCompiledTaskFile {
    std::string_view Name;  // "zadani-1.toml", for messages
    std::string_view Text;
};

// Every task file compiled in, in the order of their names.
std::span<const TCompiledTaskFile> CompiledTaskFiles();

// The text of exercises/tasks/zadani-<task>.toml; empty for a task that has no file.
std::string_view TaskFileText(int task);

// The file's name, for messages: "zadani-1.toml".
std::string TaskFileName(int task);

}  // namespace drill
