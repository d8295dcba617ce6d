/*
 * Keeps the tasks in a map from number to shared task: the map's key order makes the list of
 * numbers ascending, and a pointer from a lookup stays good while the catalogue holds its task.
 */
#include "engine/tasks/task_catalogue.h"

#include <utility>

namespace drill {

bool TTaskCatalogue::Add(std::shared_ptr<const TTaskFromFile> task) {
    const int number = task->Number();
    return Tasks.emplace(number, std::move(task)).second;
}

std::vector<int> TTaskCatalogue::Numbers() const {
    std::vector<int> numbers;
    numbers.reserve(Tasks.size());
    for (const auto& [number, task] : Tasks) numbers.push_back(number);
    return numbers;
}

const TTaskFromFile* TTaskCatalogue::Find(int number) const {
    const auto found = Tasks.find(number);
    return found == Tasks.end() ? nullptr : found->second.get();
}

}  // namespace drill
