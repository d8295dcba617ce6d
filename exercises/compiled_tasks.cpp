/*
 * Turns the task files built into the program into one catalogue and serves exercises from it.
 * Loaded reads and adds each file in turn, CompiledTasks keeps the result, and the functions below
 * look a task up by number and ask it for the exercise. A file that fails ends the loading with an
 * exception, so a partly filled catalogue is never handed out.
 */
#include "exercises/compiled_tasks.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

#include "exercises/exercises.h"
#include "exercises/task_files.h"

namespace drill {

namespace {

TTaskCatalogue Loaded() {
    TTaskCatalogue catalogue;
    for (const TCompiledTaskFile& file : CompiledTaskFiles()) {
        // Every variant of a compiled-in file was made by the build's tests already; the
        // program checks only what it reads.
        auto loaded =
            TTaskFromFile::Load(file.Text, std::string(file.Name), TLoadCheck::CourseOnly);
        if (const auto* error = std::get_if<TTaskFileError>(&loaded))
            throw std::logic_error(error->Describe());
        if (!catalogue.Add(std::make_shared<const TTaskFromFile>(
                std::get<TTaskFromFile>(std::move(loaded)))))
            throw std::logic_error(std::string(file.Name) + ": a task of its number is compiled in already");
    }
    return catalogue;
}

}  // namespace

const TTaskCatalogue& CompiledTasks() {
    // If Loaded throws, the static stays uninitialised and the next call loads again.
    static const TTaskCatalogue catalogue = Loaded();
    return catalogue;
}

const TTaskFromFile& CompiledTask(int number) {
    if (const TTaskFromFile* task = CompiledTasks().Find(number)) return *task;
    throw std::out_of_range("no compiled-in task " + std::to_string(number));
}

TExercise MakeExercise(int number) { return CompiledTask(number).Course(); }

TExercise MakeVariant(int number, int variant) { return CompiledTask(number).Variant(variant); }

int PoolSize(int number) { return CompiledTask(number).PoolSize(); }

}  // namespace drill
