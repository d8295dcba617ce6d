#pragma once

#include <string>
#include <variant>

#include "engine/tasks/task_file.h"

namespace drill {

// The variants a task file's summary shows beside the course's numbers.
inline constexpr int kReportedVariants = 3;

// What `--check-task` writes of a task file that loads, in Czech with a decimal comma: the
// task's number and the first line of its text, its pool's size, and for the course's numbers
// and for variants 1…kReportedVariants the given numbers, each step's value (its left side
// = the value) and each result as the exercise window accepts it, with its unit.
std::string TaskReport(const TTaskFromFile& task);

// What it writes of a file that does not: the loader's error with the file's name and place.
std::string TaskReport(const TTaskFileError& error);

}  // namespace drill
