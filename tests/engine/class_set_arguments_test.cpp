/*
 * Runs the class set argument parser over tables of argument lists and checks the command that
 * comes back. One table holds refusals and the words their messages must contain, one holds
 * requests to write files, one checks the kind of command alone, and one varies the tasks on
 * offer. The rows are independent: each goes straight to the parser as a vector of strings,
 * together with the list of offered tasks. The help text is built from that same list, so the last
 * table checks both against one expected wording.
 */
#include <gtest/gtest.h>

#include "engine/class_set/class_set_arguments.h"

namespace drill {
namespace {

using TKind = TClassSetCommand::TKind;

// The tasks on offer in most rows: the course's six.
const std::vector<int> kCourse{1, 2, 3, 4, 5, 6};

// Name becomes the last part of the test's name, so GoogleTest needs it to be unique within its
// table and made of ASCII letters, digits or underscores.
struct TBadArguments {
    const char* Name;
    std::vector<std::string> Arguments;
    const char* Said;  // what the message must say of it
};

class ClassSetArgumentsRefused : public testing::TestWithParam<TBadArguments> {};

// Each is refused with a message that names what was wrong and shows an example to copy.
TEST_P(ClassSetArgumentsRefused, WithAnExample) {
    const TClassSetCommand command = ParseClassSetArguments(GetParam().Arguments, kCourse);
    // EXPECT rather than ASSERT, so a wrong kind still lets the message be checked and printed.
    EXPECT_EQ(command.Kind, TKind::Error);
    // A substring search: the wording around Said may change freely, but an empty Said would match
    // every message and check nothing.
    EXPECT_NE(command.Message.find(GetParam().Said), std::string::npos) << command.Message;
    EXPECT_NE(command.Message.find("např."), std::string::npos) << command.Message;
}

// Several rows pin an edge. "9999-10000" starts inside the limits, so the last variant must be
// checked as well as the first, and "1,0" does the same for a bad task after a good one.
// "--variants=-3" uses the equals sign to hand over a value that starts with a dash. In
// "--variants --sheets a.pdf" the next option must not be swallowed as the missing value. The
// semicolon in "jedno z: 1–6;" marks the end of the list, so a message offering more tasks would
// not match.
INSTANTIATE_TEST_SUITE_P(
    Table, ClassSetArgumentsRefused,
    testing::Values(
        TBadArguments{"VariantZero", {"--variants", "0-5", "--sheets", "a.pdf"}, "od 1 do 9999"},
        TBadArguments{"VariantBeyondLast", {"--variants", "9999-10000", "--key", "a.pdf"}, "od 1 do 9999"},
        TBadArguments{"RangeBackwards", {"--variants", "30-1", "--sheets", "a.pdf"}, "nesmí být větší"},
        TBadArguments{"VariantsNotNumbers", {"--variants", "abc", "--sheets", "a.pdf"}, "„abc“"},
        TBadArguments{"VariantsHalfRange", {"--variants", "5-", "--sheets", "a.pdf"}, "„5-“"},
        TBadArguments{"NegativeVariant", {"--variants=-3", "--sheets", "a.pdf"}, "„-3“"},
        TBadArguments{"TaskSeven", {"--tasks", "7", "--sheets", "a.pdf"}, "jedno z: 1–6;"},
        TBadArguments{"TaskZero", {"--tasks", "1,0", "--sheets", "a.pdf"}, "jedno z: 1–6;"},
        TBadArguments{"TasksEmpty", {"--tasks", "", "--sheets", "a.pdf"}, "aspoň jedno zadání"},
        TBadArguments{"TaskTwice", {"--tasks", "1,1", "--sheets", "a.pdf"}, "Zadání 1 je uvedeno dvakrát"},
        TBadArguments{"TaskListWithGap", {"--tasks", "1,,2", "--sheets", "a.pdf"}, "„“ není číslo"},
        TBadArguments{"TaskWord", {"--tasks", "jedna", "--sheets", "a.pdf"}, "„jedna“ není číslo"},
        TBadArguments{"NoOutput", {"--tasks", "1,2"}, "--sheets SOUBOR"},
        TBadArguments{"UnknownOption", {"--sheet", "a.pdf"}, "Neznámá volba „--sheet“"},
        TBadArguments{"MissingValueAtEnd", {"--key", "a.pdf", "--sheets"}, "U volby --sheets chybí hodnota"},
        TBadArguments{"MissingValueBeforeOption", {"--variants", "--sheets", "a.pdf"},
                      "U volby --variants chybí hodnota"},
        TBadArguments{"EmptyFileName", {"--sheets="}, "U volby --sheets chybí hodnota"},
        TBadArguments{"StrayWord", {"--sheets", "a.pdf", "b.pdf"}, "„b.pdf“"},
        TBadArguments{"CheckTaskWithoutFile", {"--check-task"}, "U volby --check-task chybí soubor"},
        TBadArguments{"CheckTaskEmptyFile", {"--check-task="}, "U volby --check-task chybí soubor"},
        TBadArguments{"CheckTaskBesideSheets", {"--check-task", "a.toml", "--sheets", "a.pdf"},
                      "nelze spojit"},
        TBadArguments{"CheckTaskStrayWord", {"b.toml", "--check-task", "a.toml"}, "„b.toml“"}),
    [](const testing::TestParamInfo<TBadArguments>& row) { return std::string(row.param.Name); });

// The two values differ, so neither the first nor the last may quietly win. This is another case
// than "1,1" in the table, where the repetition lies inside one value. No example is asked of this
// message.
TEST(ClassSetArguments, OptionGivenTwiceIsRefused) {
    const TClassSetCommand command =
        ParseClassSetArguments({"--tasks", "1", "--tasks", "2", "--sheets", "a.pdf"}, kCourse);
    EXPECT_EQ(command.Kind, TKind::Error);
    EXPECT_NE(command.Message.find("dvakrát"), std::string::npos) << command.Message;
}

// Expected is filled by position: tasks, first variant, last variant, sheets path, key path.
// Changing the order of the fields in TClassSetRequest means going through every row of the table,
// above all for the two paths, which look alike.
struct TGoodArguments {
    const char* Name;
    std::vector<std::string> Arguments;
    TClassSetRequest Expected;
};

class ClassSetArgumentsRead : public testing::TestWithParam<TGoodArguments> {};

TEST_P(ClassSetArgumentsRead, AsTheRequest) {
    const TClassSetCommand command = ParseClassSetArguments(GetParam().Arguments, kCourse);
    // Stops here on a refusal and prints its message, since comparing the fields of a request that
    // was not accepted would only add noise.
    ASSERT_EQ(command.Kind, TKind::Write) << command.Message;
    const TClassSetRequest& expected = GetParam().Expected;
    // Compares the order too: "--tasks=6,1,3" must give {6, 1, 3}, not a sorted list.
    EXPECT_EQ(command.Request.Tasks, expected.Tasks);
    EXPECT_EQ(command.Request.FirstVariant, expected.FirstVariant);
    EXPECT_EQ(command.Request.LastVariant, expected.LastVariant);
    // An empty path stands for an output that was not asked for, so these two lines also catch a
    // file name filled in unasked.
    EXPECT_EQ(command.Request.SheetsPath, expected.SheetsPath);
    EXPECT_EQ(command.Request.KeyPath, expected.KeyPath);
}

// Options left out fall back to every offered task and variants 1 to 30. A single number sets both
// ends, so "17" gives 17 and 17. The widest range, 1-9999, is accepted, and so is the same file
// for sheets and key. The Czech name shows that a space, an accent and a second dot come through
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Table, ClassSetArgumentsRead,
    testing::Values(
        TGoodArguments{"Everything",
                       {"--tasks", "1,2,6", "--variants", "1-30", "--sheets", "zadani.pdf", "--key",
                        "reseni.pdf"},
                       {{1, 2, 6}, 1, 30, "zadani.pdf", "reseni.pdf"}},
        TGoodArguments{"DefaultsWithSheetsAlone", {"--sheets", "z.pdf"}, {{1, 2, 3, 4, 5, 6}, 1, 30, "z.pdf", ""}},
        TGoodArguments{"KeyAloneOneVariant", {"--variants", "17", "--key", "r.pdf"},
                       {{1, 2, 3, 4, 5, 6}, 17, 17, "", "r.pdf"}},
        TGoodArguments{"TasksInTheirGivenOrder", {"--tasks=6,1,3", "--key=r.pdf"},
                       {{6, 1, 3}, 1, 30, "", "r.pdf"}},
        TGoodArguments{"WholeRangeOneFile",
                       {"--variants", "1-9999", "--sheets", "sada.pdf", "--key", "sada.pdf"},
                       {{1, 2, 3, 4, 5, 6}, 1, 9999, "sada.pdf", "sada.pdf"}},
        TGoodArguments{"CzechFileName", {"--sheets", "zadání 2.A.pdf"},
                       {{1, 2, 3, 4, 5, 6}, 1, 30, "zadání 2.A.pdf", ""}}),
    [](const testing::TestParamInfo<TGoodArguments>& row) { return std::string(row.param.Name); });

struct TOtherCommand {
    const char* Name;
    std::vector<std::string> Arguments;
    TKind Kind;
};

class ClassSetArgumentsOther : public testing::TestWithParam<TOtherCommand> {};

// Looks at the kind alone, so rows here say nothing about the message or the request.
TEST_P(ClassSetArgumentsOther, Kind) {
    EXPECT_EQ(ParseClassSetArguments(GetParam().Arguments, kCourse).Kind, GetParam().Kind);
}

// Help wins even over a wrong value: task 9 is not among 1 to 6, yet the result is Help and not
// Error. A Qt option may stand beside --check-task, whereas --sheets beside it is refused in the
// first table.
INSTANTIATE_TEST_SUITE_P(
    Table, ClassSetArgumentsOther,
    testing::Values(TOtherCommand{"NoArguments", {}, TKind::Windows},
                    // Qt's own options have one dash; the program leaves them to Qt.
                    TOtherCommand{"QtOptionsOnly", {"-platform", "offscreen"}, TKind::Windows},
                    // ... and Qt reads them with two as well.
                    TOtherCommand{"QtOptionsWithTwoDashes",
                                  {"--platform", "offscreen", "--style=fusion", "--reverse"},
                                  TKind::Windows},
                    TOtherCommand{"MistypedOptionIsNoWindow", {"--sheet", "a.pdf"}, TKind::Error},
                    TOtherCommand{"Help", {"--help"}, TKind::Help},
                    TOtherCommand{"HelpBesideAMistake", {"--tasks", "9", "--help"}, TKind::Help},
                    TOtherCommand{"Version", {"--version"}, TKind::Version},
                    TOtherCommand{"CheckTaskBesideQtOption", {"--check-task", "a.toml", "--reverse"},
                                  TKind::CheckTask}),
    [](const testing::TestParamInfo<TOtherCommand>& row) { return std::string(row.param.Name); });

TEST(ClassSetArguments, CheckTaskNamesItsFileEitherWay) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--check-task", "zadání 7.toml"},
          std::vector<std::string>{"--check-task=zadání 7.toml"}}) {
        const TClassSetCommand command = ParseClassSetArguments(arguments, kCourse);
        // ASSERT leaves the whole test, so if the spelling with a separate value fails, the one
        // with the equals sign is not tried.
        ASSERT_EQ(command.Kind, TKind::CheckTask) << command.Message;
        EXPECT_EQ(command.TaskFile, "zadání 7.toml");
    }
}

// The list is kept by hand, so a new option must be added here to be covered. No name in it is
// part of another, "--tasks" not being found in "--check-task", so each needs its own mention in
// the help.
TEST(ClassSetArguments, HelpNamesEveryOption) {
    const std::string help = ClassSetHelp("seriove-systemy", kCourse);
    for (const char* option :
         {"--tasks", "--variants", "--sheets", "--key", "--check-task", "--help", "--version"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

struct TOfferedTasks {
    const char* Name;
    std::vector<int> Offered;
    std::vector<std::string> Arguments;
    // Empty: refused; else the tasks of the request.
    std::vector<int> Tasks;
    const char* Said;  // what the message or the help must say of the tasks on offer
};

class ClassSetArgumentsOffered : public testing::TestWithParam<TOfferedTasks> {};

// --tasks may name any task on offer and no other; without it every task on offer is written,
// and the refusal and the help list what is on offer.
TEST_P(ClassSetArgumentsOffered, AreWhatTasksMayName) {
    const TOfferedTasks& row = GetParam();
    const TClassSetCommand command = ParseClassSetArguments(row.Arguments, row.Offered);
    // An empty Tasks doubles as the mark of a refused row, so a row cannot expect a request with
    // no tasks.
    if (row.Tasks.empty()) {
        ASSERT_EQ(command.Kind, TKind::Error);
        EXPECT_NE(command.Message.find(row.Said), std::string::npos) << command.Message;
    } else {
        ASSERT_EQ(command.Kind, TKind::Write) << command.Message;
        EXPECT_EQ(command.Request.Tasks, row.Tasks);
    }
    // Runs for accepted rows as well, so Said must be filled in there too: "9,1" is accepted, and
    // the help must still say "1–9".
    const std::string help = ClassSetHelp("seriove-systemy", row.Offered);
    EXPECT_NE(help.find(row.Said), std::string::npos) << help;
}

// Three or more tasks in a row are joined by an en dash and two neighbours are listed singly, so
// {1, 2, 5, 6, 7} reads "1, 2, 5–7". A number inside a gap is refused although larger ones are on
// offer, as 10 is between 9 and 12.
INSTANTIATE_TEST_SUITE_P(
    Table, ClassSetArgumentsOffered,
    testing::Values(
        TOfferedTasks{"NineMissing", kCourse, {"--tasks", "9", "--sheets", "a.pdf"}, {}, "1–6"},
        TOfferedTasks{"NineOnOffer", {1, 2, 3, 4, 5, 6, 7, 8, 9},
                      {"--tasks", "9,1", "--sheets", "a.pdf"}, {9, 1}, "1–9"},
        TOfferedTasks{"AllOnOfferByDefault", {1, 2, 3, 4, 5, 6, 9, 12}, {"--key", "r.pdf"},
                      {1, 2, 3, 4, 5, 6, 9, 12}, "1–6, 9, 12"},
        TOfferedTasks{"GapIsNoTask", {1, 2, 3, 4, 5, 6, 9, 12},
                      {"--tasks", "10", "--sheets", "a.pdf"}, {}, "1–6, 9, 12"},
        TOfferedTasks{"TwoNeighboursListed", {1, 2, 5, 6, 7},
                      {"--tasks", "3", "--sheets", "a.pdf"}, {}, "1, 2, 5–7"}),
    [](const testing::TestParamInfo<TOfferedTasks>& row) { return std::string(row.param.Name); });

}  // namespace
}  // namespace drill
