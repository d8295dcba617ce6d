#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/class_set/class_set_request.h"

namespace drill {

// What the program's command line asks for.
struct TClassSetCommand {
    enum class TKind {
        Windows,  // no option of the class set: the program opens its windows
        Help,
        Version,
        Write,
        CheckTask,  // checks the task file TaskFile and writes what it found
        Error,
    };
    TKind Kind = TKind::Windows;
    TClassSetRequest Request = {};
    // Czech, for standard error, when Error: what was not understood, with an example.
    std::string Message = {};
    std::string TaskFile = {};  // CheckTask: the path as given
};

// Whether `argument` is one of Qt's own options written with two dashes, which Qt takes too.
bool IsQtOption(std::string_view argument);

// Reads the arguments after the program's name. Any argument that starts with "--" and is not
// Qt's own makes it a command, which must then be understood whole (a mistyped option is an
// error, not the windows); single-dash arguments are Qt's own. `tasks` are the numbers of the
// tasks on offer, ascending: --tasks may name only these, and without it the request takes
// them all.
TClassSetCommand ParseClassSetArguments(const std::vector<std::string>& arguments,
                                        const std::vector<int>& tasks);

// The options in Czech, for --help; `program` is the command's name, `tasks` as above.
std::string ClassSetHelp(const std::string& program, const std::vector<int>& tasks);

}  // namespace drill
