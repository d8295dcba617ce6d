#pragma once

namespace drill {

// Whether the command line asks for a class set, a task file's check, the help or the version
// rather than the program's windows: an argument that starts with "--" and is none of Qt's own.
bool IsClassSetCommand(int argc, char* argv[]);

// Does what the command line asks without opening a window, and returns the exit code: 0 when
// done, 2 with a Czech message on standard error when an argument is not understood or a
// file cannot be written (and then no file is written or changed); a task file's check as
// RunTaskCheck (task_check_command.h) says.
int RunClassSetCommand(int argc, char* argv[]);

}  // namespace drill
