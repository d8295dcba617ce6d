// The tasks made from their task files against the committed snapshots of what the C++ tasks
// gave (tests/data/tasks/, made by make_task_snapshots): every field of the course's exercise
// and of a few variants, and a digest over every variant. Whatever makes the tasks later, a
// changed line is a changed exercise.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/task_file_maker.h"
#include "tests/support/task_snapshot_file.h"

namespace drill {
namespace {

const std::vector<int> kTasks{1, 2, 3, 4, 5, 6};

// The committed file's part before the digest line (without its comment line), and that line.
struct TCommitted {
    std::string Full;
    std::string Digest;
};

TCommitted Committed(int task) {
    const std::string path =
        std::string(DRILL_SNAPSHOT_DIR) + "/task-" + std::to_string(task) + ".snapshot";
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + " could not be read");
    std::stringstream whole;
    whole << in.rdbuf();
    const std::string text = whole.str();
    const std::size_t body = text.find('\n') + 1;
    const std::size_t digest = text.find(test::kDigestHeading);
    if (digest == std::string::npos) throw std::runtime_error(path + " has no digest line");
    return {text.substr(body, digest - body), text.substr(digest)};
}

// "line 12: the task gives «…», the snapshot holds «…»"; empty when the texts are equal.
std::string FirstDifference(const std::string& made, const std::string& committed) {
    std::istringstream mine(made), theirs(committed);
    std::string a, b;
    for (int line = 1;; ++line) {
        const bool moreMine = static_cast<bool>(std::getline(mine, a));
        const bool moreTheirs = static_cast<bool>(std::getline(theirs, b));
        if (!moreMine && !moreTheirs) return "";
        if (!moreMine) a = "(end)";
        if (!moreTheirs) b = "(end)";
        if (a != b || !moreMine || !moreTheirs)
            return "line " + std::to_string(line) + ": the task gives «" + a +
                   "», the snapshot holds «" + b + "»";
    }
}

test::TTaskMaker Made(int task) { return test::FileMaker(task); }

class TaskSnapshot : public testing::TestWithParam<int> {};

TEST_P(TaskSnapshot, GivesTheCourseAndTheVariantsWrittenOut) {
    const std::string difference =
        FirstDifference(test::FullPart(Made(GetParam())), Committed(GetParam()).Full);
    EXPECT_TRUE(difference.empty()) << difference;
}

INSTANTIATE_TEST_SUITE_P(Files, TaskSnapshot, testing::ValuesIn(kTasks),
                         [](const auto& test) { return "Task" + std::to_string(test.param); });

// Every variant a task gives, each made and written out: some ten thousand exercises of task 2
// alone, too many for the sanitizers' tree, which leaves this suite out (label every_variant).
class TaskSnapshotDigest : public testing::TestWithParam<int> {};

TEST_P(TaskSnapshotDigest, GivesEveryVariant) {
    EXPECT_EQ(test::DigestLine(Made(GetParam())), Committed(GetParam()).Digest);
}

INSTANTIATE_TEST_SUITE_P(Files, TaskSnapshotDigest, testing::ValuesIn(kTasks),
                         [](const auto& test) { return "Task" + std::to_string(test.param); });

}  // namespace
}  // namespace drill
