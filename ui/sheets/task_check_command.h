#pragma once

#include <string>

namespace drill {

// `--check-task FILE`: loads the task file as the program would and writes to standard output
// its summary (exit code 0) or its errors with their places (exit code 2); a file that cannot
// be read gives a Czech message naming it on standard error and exit code 2.
int RunTaskCheck(const std::string& path);

}  // namespace drill
