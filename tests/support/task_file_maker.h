#pragma once

// A task made from its compiled-in task file, as a snapshot's maker.
#include "tests/support/task_snapshot_file.h"

namespace drill::test {

// Task `number` loaded from exercises/tasks/zadani-<number>.toml; its variants are checked as
// they are made. A file that does not load throws std::runtime_error with its message.
TTaskMaker FileMaker(int number);

}  // namespace drill::test
