// Writes tests/data/tasks/task-N.snapshot for the course's six tasks. The committed snapshots
// were made from the tasks as the program gave them before they became task files, and the
// files must go on giving them. Remake them only where a task is meant to change, from the top
// of the tree:
//
//     cmake --build --preset default --target make_task_snapshots
//     build/default/tests/engine/make_task_snapshots tests/data/tasks
//
// and read the difference before committing it: a changed line is a changed exercise.
#include <cstdio>
#include <fstream>
#include <string>

#include "exercises/exercises.h"
#include "tests/support/task_file_maker.h"
#include "tests/support/task_snapshot_file.h"

int main(int argc, char** argv) {
    using namespace drill;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
        return 2;
    }
    for (int task = 1; task <= kExerciseCount; ++task) {
        const test::TTaskMaker maker = test::FileMaker(task);
        const std::string path = std::string(argv[1]) + "/task-" + std::to_string(task) + ".snapshot";
        std::ofstream out(path, std::ios::binary);
        out << test::SnapshotFile(maker);
        if (!out) {
            std::fprintf(stderr, "%s could not be written\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
