// Writes tests/data/tasks/task-N.snapshot for the six tasks, from the C++ tasks (exercises/
// exercises.cpp) that the task files must go on giving. Remake them, from the top of the tree:
//
//     cmake --build --preset default --target make_task_snapshots
//     build/default/tests/engine/make_task_snapshots tests/data/tasks
//
// and read the difference before committing it: a changed line is a changed exercise. Once the
// C++ tasks are gone the task files are what the snapshots hold; `files` as a second argument
// makes them from the files already.
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <variant>

#include "exercises/course_cpp.h"
#include "exercises/exercises.h"
#include "exercises/task_numbers.h"
#include "tests/support/task_file_maker.h"
#include "tests/support/task_snapshot_file.h"

int main(int argc, char** argv) {
    using namespace drill;
    if (argc < 2 || argc > 3 || (argc == 3 && std::string_view(argv[2]) != "files")) {
        std::fprintf(stderr, "usage: %s DIRECTORY [files]\n", argv[0]);
        return 2;
    }
    const bool fromFiles = argc == 3;
    for (int task = 1; task <= kExerciseCount; ++task) {
        const test::TTaskMaker maker =
            fromFiles ? test::FileMaker(task)
                      : test::TTaskMaker{task, CppPoolSize(task), [task] { return CppExercise(task); },
                                         [task](int variant) { return CppVariant(task, variant); }};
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
