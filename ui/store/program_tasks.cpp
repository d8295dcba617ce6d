/*
 * Joins the compiled tasks and the teacher's into one catalogue on first use and keeps it in a
 * function-local static until the program ends. Both accessors go through that static, so the
 * skipped files come from the same reading as the catalogue.
 */
#include "ui/store/program_tasks.h"

#include <memory>
#include <utility>

#include "exercises/compiled_tasks.h"
#include "ui/store/task_folder.h"

namespace drill {

namespace {

struct TProgramTasks {
    TTaskCatalogue Tasks;
    QStringList Skipped;
};

TProgramTasks Read() {
    TProgramTasks read{CompiledTasks(), {}};
    const std::vector<int> compiled = read.Tasks.Numbers();
    // With nothing compiled in the limit is 0, so a file's task 1 is accepted.
    TTaskFolder folder = ReadTaskFolder(TeacherTaskFolder(), compiled.empty() ? 0 : compiled.back());
    for (TTaskFromFile& task : folder.Tasks)
        read.Tasks.Add(std::make_shared<const TTaskFromFile>(std::move(task)));
    for (const TTaskFileError& error : folder.Skipped)
        read.Skipped << QString::fromStdString(error.Describe());
    return read;
}

const TProgramTasks& Tasks() {
    static const TProgramTasks tasks = Read();
    return tasks;
}

}  // namespace

const TTaskCatalogue& ProgramTasks() { return Tasks().Tasks; }

const QStringList& SkippedTaskFiles() { return Tasks().Skipped; }

}  // namespace drill
