// The tasks as their files give them, held against a snapshot of what the program gave before
// its tasks became files: texts, rows, worked steps, results, mistakes and figures of the
// course's numbers and of a few variants line by line, and of every variant by a digest.
//
// To write the snapshots anew (only where a change of a task is meant):
//   DRILL_WRITE_TASK_SNAPSHOTS=1 build/default/tests/engine/engine_tests
//     --gtest_filter='*TaskSnapshot*'
// and read the difference before committing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/tasks/variant_order.h"
#include "exercises/exercises.h"
#include "support/exercise_snapshot.h"

namespace drill {
namespace {

std::string SnapshotPath(int task) {
    return std::string(DRILL_TEST_DATA_DIR) + "/tasks/task-" + std::to_string(task) +
           ".snapshot";
}

// The variants written out whole: the first few, the pool's last, and the first of the
// pool's second round where there is one.
std::vector<int> WholeVariants(int task) {
    const int size = PoolSize(task);
    std::vector<int> variants{1, 2, 3, std::min(size, kLastVariant)};
    if (size < kLastVariant) variants.push_back(size + 1);
    return variants;
}

std::string DigestLine(int task) {
    std::uint64_t digest = test::Digest("");
    for (int variant = kFirstVariant; variant <= kLastVariant; ++variant)
        digest = test::Digest(test::Snapshot(MakeVariant(task, variant)), digest);
    char text[80];
    std::snprintf(text, sizeof text, "=== digest of variants %d to %d: %016llx\n", kFirstVariant,
                  kLastVariant, static_cast<unsigned long long>(digest));
    return text;
}

std::string Whole(int task) {
    std::string text = "=== course\n" + test::Snapshot(MakeExercise(task));
    for (const int variant : WholeVariants(task))
        text += "=== variant " + std::to_string(variant) + "\n" +
                test::Snapshot(MakeVariant(task, variant));
    return text;
}

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first line where the two differ, with its number.
std::string FirstDifference(const std::string& made, const std::string& kept) {
    std::istringstream a(made), b(kept);
    std::string x, y;
    for (int line = 1;; ++line) {
        const bool more = static_cast<bool>(std::getline(a, x));
        const bool moreKept = static_cast<bool>(std::getline(b, y));
        if (!more && !moreKept) return "";
        if (!more || !moreKept || x != y)
            return "line " + std::to_string(line) + ":\n  now:      " + (more ? x : "(end)") +
                   "\n  snapshot: " + (moreKept ? y : "(end)");
    }
}

class TaskSnapshotTest : public testing::TestWithParam<int> {};

TEST_P(TaskSnapshotTest, CourseAndWholeVariantsAsBefore) {
    const int task = GetParam();
    const std::string made = Whole(task);
    if (std::getenv("DRILL_WRITE_TASK_SNAPSHOTS")) {
        std::ofstream(SnapshotPath(task), std::ios::binary) << made << DigestLine(task);
        GTEST_SKIP() << "written: " << SnapshotPath(task);
    }
    const std::string kept = Read(SnapshotPath(task));
    ASSERT_FALSE(kept.empty()) << "no snapshot " << SnapshotPath(task);
    const std::string keptWhole = kept.substr(0, kept.find("=== digest"));
    EXPECT_EQ(made, keptWhole) << FirstDifference(made, keptWhole);
}

TEST_P(TaskSnapshotTest, EveryVariantAsBefore) {
    const int task = GetParam();
    if (std::getenv("DRILL_WRITE_TASK_SNAPSHOTS")) GTEST_SKIP();
    const std::string kept = Read(SnapshotPath(task));
    const auto digest = kept.find("=== digest");
    ASSERT_NE(digest, std::string::npos) << "no digest in " << SnapshotPath(task);
    EXPECT_EQ(DigestLine(task), kept.substr(digest));
}

INSTANTIATE_TEST_SUITE_P(Course, TaskSnapshotTest, testing::Range(1, kExerciseCount + 1),
                         [](const testing::TestParamInfo<int>& row) {
                             return "Task" + std::to_string(row.param);
                         });

}  // namespace
}  // namespace drill
