#pragma once

#include <QStringList>

#include "engine/tasks/task_catalogue.h"

namespace drill {

// The tasks the program offers, the windows and the command line alike: those compiled in,
// and a teacher's own from their folder (task_folder.h) after them. Read once a run.
const TTaskCatalogue& ProgramTasks();

// The teacher's files that were left out, each as "zadani-9.toml:14:9: why".
const QStringList& SkippedTaskFiles();

}  // namespace drill
