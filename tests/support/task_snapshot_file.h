#pragma once

// A task's snapshot file (tests/data/tasks/task-N.snapshot): the course's exercise and a few
// variants written out in full, then one digest over the snapshots of every variant the task
// can give. Made the same way from whatever makes the task, so that two makers of one task
// are held against each other through the committed file.
#include <functional>
#include <string>
#include <vector>

#include "engine/exercise.h"

namespace drill::test {

struct TTaskMaker {
    int Number = 0;
    int PoolSize = 0;
    std::function<TExercise()> Course;
    std::function<TExercise(int variant)> Variant;
};

// The variants written in full: the first three, the last of the pool's first round (the last
// variant, where the pool is larger) and the first of the second round, where there is one.
std::vector<int> FullVariants(int poolSize);

// The course's and the full variants' snapshots, each under a heading line "== …".
std::string FullPart(const TTaskMaker& maker);

// "== digest of variants 1…N: <16 hex digits>": 64-bit FNV-1a over the snapshots of variants
// 1 to the pool's size (to the last variant, where the pool is larger), one after another.
std::string DigestLine(const TTaskMaker& maker);

// The whole file: a comment line, the full part, the digest line.
std::string SnapshotFile(const TTaskMaker& maker);

// Where a digest line starts in a snapshot file.
inline constexpr const char* kDigestHeading = "== digest of variants";

}  // namespace drill::test
