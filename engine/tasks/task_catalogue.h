#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/tasks/task_file.h"

namespace drill {

// The tasks on offer, each by its number: the program's own and a teacher's. A number names
// one task only, so that a record, a sheet and a command line all mean the same task by it.
class TTaskCatalogue {
public:
    // Adds `task`; false, and nothing added, when its number is taken already.
    bool Add(std::shared_ptr<const TTaskFromFile> task);
    // Ascending.
    std::vector<int> Numbers() const;
    // Nothing for a number no task has.
    const TTaskFromFile* Find(int number) const;

private:
    std::map<int, std::shared_ptr<const TTaskFromFile>> Tasks;
};

}  // namespace drill
