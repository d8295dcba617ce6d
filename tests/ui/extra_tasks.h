// A catalogue as it will be with a teacher's own tasks beside the compiled-in ones.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <QtGlobal>

#include "engine/tasks/task_catalogue.h"
#include "exercises/task_files.h"
#include "ui/sheets/program_tasks.h"

namespace drill::test {

// The program's tasks, and task 1's file again under each of `numbers`: the loader takes no
// key it does not know, so a teacher's file differs from a course file only in its number.
inline TTaskCatalogue WithExtraTasks(const std::vector<int>& numbers) {
    TTaskCatalogue catalogue;
    for (const int number : ProgramTasks().Numbers())
        // Not owned: the compiled-in tasks live as long as the program.
        catalogue.Add(std::shared_ptr<const TTaskFromFile>(std::shared_ptr<void>(),
                                                           ProgramTasks().Find(number)));
    const std::string course(TaskFileText(1));
    const std::string line = "\nnumber = 1\n";
    const std::size_t at = course.find(line);
    if (at == std::string::npos) qFatal("task 1's file names no number");
    for (const int number : numbers) {
        std::string text = course;
        text.replace(at, line.size(), "\nnumber = " + std::to_string(number) + "\n");
        auto loaded = TTaskFromFile::Load(text, "vlastni-" + std::to_string(number) + ".toml");
        if (const auto* error = std::get_if<TTaskFileError>(&loaded))
            qFatal("%s", error->Describe().c_str());
        if (!catalogue.Add(std::make_shared<const TTaskFromFile>(
                std::get<TTaskFromFile>(std::move(loaded)))))
            qFatal("task %d is there already", number);
    }
    return catalogue;
}

}  // namespace drill::test
