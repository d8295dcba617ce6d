/*
 * Loads a compiled-in task file once and wraps the task in closures that make its course exercise
 * and its variants on demand.
 */
#include "tests/support/task_file_maker.h"

#include <memory>
#include <stdexcept>
#include <variant>

#include "engine/tasks/task_file.h"
#include "exercises/task_files.h"

namespace drill::test {

TTaskMaker FileMaker(int number) {
    auto loaded =
        TTaskFromFile::Load(TaskFileText(number), TaskFileName(number), TLoadCheck::CourseOnly);
    if (const auto* error = std::get_if<TTaskFileError>(&loaded))
        throw std::runtime_error(error->Describe());
    // Both closures share ownership, so the task outlives this call and lasts as long as any copy
    // of the maker.
    const auto task = std::make_shared<const TTaskFromFile>(std::get<TTaskFromFile>(std::move(loaded)));
    return {number, task->PoolSize(), [task] { return task->Course(); },
            [task](int variant) { return task->Variant(variant); }};
}

}  // namespace drill::test
