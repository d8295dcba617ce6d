// A catalogue as it will be with a teacher's own tasks beside the compiled-in ones.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <QtGlobal>

#include "engine/tasks/task_catalogue.h"
#include "exercises/task_files.h"
#include "exercises/compiled_tasks.h"
#include "exercises/exercises.h"

namespace drill::test {

// Course task `course`'s file as a teacher's task `number`: the loader takes no key it does
// not know, so a teacher's file differs from a course file only in its number.
inline std::shared_ptr<const TTaskFromFile> CourseFileAs(int course, int number) {
    std::string text(TaskFileText(course));
    const std::string line = "\nnumber = " + std::to_string(course) + "\n";
    const std::size_t at = text.find(line);
    if (at == std::string::npos) qFatal("task %d's file names no number", course);
    text.replace(at, line.size(), "\nnumber = " + std::to_string(number) + "\n");
    auto loaded = TTaskFromFile::Load(text, "vlastni-" + std::to_string(number) + ".toml");
    if (const auto* error = std::get_if<TTaskFileError>(&loaded))
        qFatal("%s", error->Describe().c_str());
    return std::make_shared<const TTaskFromFile>(std::get<TTaskFromFile>(std::move(loaded)));
}

// Compiled-in tasks `first` to `last`.
inline TTaskCatalogue CompiledTasksFrom(int first, int last) {
    TTaskCatalogue catalogue;
    for (const int number : CompiledTasks().Numbers())
        if (number >= first && number <= last)
            // Not owned: the compiled-in tasks live as long as the program.
            catalogue.Add(std::shared_ptr<const TTaskFromFile>(std::shared_ptr<void>(),
                                                               CompiledTasks().Find(number)));
    return catalogue;
}

// The course's six tasks alone, as the program offered them before it had others.
inline TTaskCatalogue CourseTasks() { return CompiledTasksFrom(1, kExerciseCount); }

// The program's tasks (or `base`), and beside them course task `course`'s file under each of
// `numbers`.
inline TTaskCatalogue WithExtraTasks(const std::vector<int>& numbers, int course = 1,
                                     TTaskCatalogue catalogue = CompiledTasksFrom(1, 1 << 30)) {
    for (const int number : numbers)
        if (!catalogue.Add(CourseFileAs(course, number)))
            qFatal("task %d is there already", number);
    return catalogue;
}

}  // namespace drill::test
