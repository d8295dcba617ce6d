#pragma once

#include <QString>
#include <vector>

#include "engine/tasks/task_file.h"

namespace drill {

// The tasks of a teacher's folder that loaded, and the files skipped, each with why.
struct TTaskFolder {
    std::vector<TTaskFromFile> Tasks;    // in the order of their files' names
    std::vector<TTaskFileError> Skipped;  // File is the file's name within the folder
};

// The teacher's folder: "zadani" in the program's data folder
// (~/.local/share/seriove-systemy/zadani on Linux).
QString TeacherTaskFolder();

// Loads every *.toml file of `folder`, sorted by name. A file is skipped with a Czech message
// where it cannot be read, is a link that leads out of the folder, does not load (the loader's
// message and place), or numbers its task as an earlier file's or not above `lastProgramTask`,
// the highest number of the tasks compiled into the program. No folder is no tasks.
TTaskFolder ReadTaskFolder(const QString& folder, int lastProgramTask);

}  // namespace drill
