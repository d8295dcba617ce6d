#pragma once

#include "engine/tasks/task_catalogue.h"

namespace drill {

// The tasks the program offers, the windows and the command line alike: those compiled in,
// and later a teacher's own beside them.
const TTaskCatalogue& ProgramTasks();

}  // namespace drill
