/*
 * Forwards to the compiled-in catalogue, the single source of tasks here.
 */
#include "ui/sheets/program_tasks.h"

#include "exercises/compiled_tasks.h"

namespace drill {

const TTaskCatalogue& ProgramTasks() { return CompiledTasks(); }

}  // namespace drill
