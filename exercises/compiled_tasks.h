#pragma once

#include "engine/tasks/task_catalogue.h"

namespace drill {

// The tasks compiled into the program, read from their files on first use. The build's tests
// load every one of them whole; a file that did not load here is a fault of the build, and
// throws std::logic_error with the file's message.
const TTaskCatalogue& CompiledTasks();

// Compiled-in task `number`; std::out_of_range for a number none has.
const TTaskFromFile& CompiledTask(int number);

}  // namespace drill
