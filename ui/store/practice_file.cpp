#include "ui/store/practice_file.h"

#include <QMap>
#include <algorithm>
#include <iterator>

#include "engine/tasks/variant_order.h"

namespace drill {

namespace {

// A file written by a later version may mean something else by its keys: it is left alone.
constexpr int kFormatVersion = 1;

// Keys above every group header belong to this one, as in QSettings.
const QByteArray kGeneralGroup = "General";
const QByteArray kVersionKey = "Version";
const QByteArray kShuffleKey = "Shuffle";
// Written since variants came; a file without it (or an earlier version's reading of a file
// with it, which passes over keys it does not know) has the mode off.
const QByteArray kNewNumbersKey = "NewNumbers";
const QByteArray kOn = "true";
const QByteArray kOff = "false";
const QByteArray kTimesSolvedKey = "TimesSolved";
const QByteArray kBestKey = "Best";
const QByteArray kBestChecksKey = "BestChecks";

// A value as the file names it.
template <typename T>
struct TNamed {
    T Value;
    const char* Name;
};

// The value the file's `name` stands for in `names`, if any.
template <typename T, std::size_t N>
std::optional<T> NamedValue(const TNamed<T> (&names)[N], const QByteArray& name) {
    for (const TNamed<T>& n : names)
        if (name == n.Name) return n.Value;
    return std::nullopt;
}

// The name of `value`, which every table lists.
template <typename T, std::size_t N>
const char* NameOf(const TNamed<T> (&names)[N], T value) {
    return std::find_if(std::begin(names), std::end(names),
                        [value](const TNamed<T>& n) { return n.Value == value; })
        ->Name;
}

constexpr TNamed<TOutcome> kOutcomeNames[] = {
    {TOutcome::SolvedAtFirstCheck, "first-check"},
    {TOutcome::SolvedAfterChecks, "after-checks"},
    {TOutcome::SolvedWithHelp, "with-help"},
    {TOutcome::NotSolved, "not-solved"},
};

// The teacher's last class set, in a group that earlier versions pass over.
const QByteArray kClassSetGroup = "ClassSet";
const QByteArray kClassSetTasksKey = "Tasks";
const QByteArray kClassSetVariantsKey = "Variants";
const QByteArray kClassSetContentsKey = "Write";
// Percent-encoded: a folder's name may hold '=', ';', blanks at its ends or a line break.
const QByteArray kClassSetFolderKey = "Folder";

constexpr TNamed<TClassSetContents> kContentsNames[] = {
    {TClassSetContents::Sheets, "sheets"},
    {TClassSetContents::Key, "key"},
    {TClassSetContents::Both, "both"},
    {TClassSetContents::BothInOneFile, "one-file"},
};

const QByteArray kTaskPrefix = "Task";
QByteArray TaskGroup(int task) { return kTaskPrefix + QByteArray::number(task); }

// The task a "TaskN" group or key names: any task number, not only those on offer now;
// nothing for a name that is not one (an earlier or later version's, kept apart by it).
std::optional<int> TaskNamed(const QByteArray& name) {
    if (!name.startsWith(kTaskPrefix)) return std::nullopt;
    bool ok = false;
    const int task = name.mid(kTaskPrefix.size()).toInt(&ok);
    // Written one way only, so that two names never mean one task.
    if (!ok || task < 1 || TaskGroup(task) != name) return std::nullopt;
    return task;
}
// Solves with new numbers, "Task1=5", in a group of their own: earlier versions pass over a
// group they do not know, and a task solved only with new numbers has no TaskN group.
const QByteArray kVariantsGroup = "NewNumbers";
// The variant numbers solved, "Task1=12 4711", so that a variant solved again counts once.
const QByteArray kSolvedVariantsGroup = "SolvedVariants";

using TGroup = QMap<QByteArray, QByteArray>;  // value by key

// The keys of every group that has any; nothing if a line is neither a group header, a key
// nor a comment.
std::optional<QMap<QByteArray, TGroup>> ReadGroups(const QByteArray& contents) {
    QMap<QByteArray, TGroup> groups;
    QByteArray group = kGeneralGroup;
    for (const QByteArray& untrimmed : contents.split('\n')) {
        const QByteArray line = untrimmed.trimmed();  // a Windows line end's '\r' too
        if (line.isEmpty() || line.startsWith(';')) continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            group = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const auto equals = line.indexOf('=');
        if (equals <= 0) return std::nullopt;
        groups[group][line.left(equals).trimmed()] = line.mid(equals + 1).trimmed();
    }
    return groups;
}

// A whole number of at least 0 stored under `key`, if there is one.
std::optional<int> ReadCount(const TGroup& group, const QByteArray& key) {
    bool ok = false;
    const int count = group.value(key).toInt(&ok);
    if (!ok || count < 0) return std::nullopt;
    return count;
}

// Variant numbers, ascending and each once, stored under `key`; nothing if any is no variant.
std::optional<std::vector<int>> ReadVariants(const TGroup& group, const QByteArray& key) {
    std::vector<int> variants;
    for (const QByteArray& word : group.value(key).split(' ')) {
        if (word.isEmpty()) continue;
        bool ok = false;
        const int variant = word.toInt(&ok);
        if (!ok || variant < kFirstVariant || variant > kLastVariant) return std::nullopt;
        if (!variants.empty() && variant <= variants.back()) return std::nullopt;
        variants.push_back(variant);
    }
    return variants;
}

// The record of one task as stored; nothing if anything in it makes no sense.
std::optional<TTaskRecord> ReadTask(const TGroup& group) {
    const auto best = NamedValue(kOutcomeNames, group.value(kBestKey));
    const auto timesSolved = ReadCount(group, kTimesSolvedKey);
    const auto checks = ReadCount(group, kBestChecksKey);
    if (!best || !timesSolved || !checks) return std::nullopt;
    return TTaskRecord{*timesSolved, TOpeningResult{*best, *checks}};
}

// The class set as stored; nothing if anything in it makes no sense.
std::optional<TClassSetChoice> ReadClassSet(const TGroup& group) {
    TClassSetChoice choice;
    if (group.isEmpty()) return choice;  // never written
    choice.Tasks.clear();
    for (const QByteArray& word : group.value(kClassSetTasksKey).split(' ')) {
        if (word.isEmpty()) continue;
        bool ok = false;
        const int task = word.toInt(&ok);
        // Any task number is kept: a teacher's own task may be offered again another day,
        // and the dialog ticks only the tasks on offer.
        if (!ok || task < 1 ||
            std::find(choice.Tasks.begin(), choice.Tasks.end(), task) != choice.Tasks.end())
            return std::nullopt;
        choice.Tasks.push_back(task);
    }
    const QList<QByteArray> range = group.value(kClassSetVariantsKey).split('-');
    bool firstOk = false;
    bool lastOk = false;
    if (range.size() != 2) return std::nullopt;
    choice.FirstVariant = range[0].toInt(&firstOk);
    choice.LastVariant = range[1].toInt(&lastOk);
    if (!firstOk || !lastOk || choice.FirstVariant < kFirstVariant ||
        choice.LastVariant > kLastVariant || choice.FirstVariant > choice.LastVariant)
        return std::nullopt;
    const auto contents = NamedValue(kContentsNames, group.value(kClassSetContentsKey));
    if (!contents) return std::nullopt;
    choice.Contents = *contents;
    choice.Folder =
        QString::fromUtf8(QByteArray::fromPercentEncoding(group.value(kClassSetFolderKey)));
    return choice;
}

QByteArray Line(const QByteArray& key, const QByteArray& value) { return key + '=' + value + '\n'; }

}  // namespace

std::optional<TPracticeFile> ReadPracticeFile(const QByteArray& contents) {
    const auto groups = ReadGroups(contents);
    if (!groups) return std::nullopt;
    const TGroup general = groups->value(kGeneralGroup);
    const auto version = ReadCount(general, kVersionKey);
    if (!version || *version < 1 || *version > kFormatVersion) return std::nullopt;
    const QByteArray shuffle = general.value(kShuffleKey, kOff);
    if (shuffle != kOn && shuffle != kOff) return std::nullopt;
    const QByteArray newNumbers = general.value(kNewNumbersKey, kOff);
    if (newNumbers != kOn && newNumbers != kOff) return std::nullopt;

    TPracticeFile practice;
    practice.Shuffle = shuffle == kOn;
    practice.NewNumbers = newNumbers == kOn;
    // A task never opened has no group.
    for (auto group = groups->cbegin(); group != groups->cend(); ++group) {
        const auto task = TaskNamed(group.key());
        if (!task) continue;
        const auto record = ReadTask(group.value());
        if (!record) return std::nullopt;
        practice.record(*task) = *record;
    }
    const TGroup variants = groups->value(kVariantsGroup);
    for (auto key = variants.cbegin(); key != variants.cend(); ++key) {
        const auto task = TaskNamed(key.key());
        if (!task) continue;
        const auto solved = ReadCount(variants, key.key());
        if (!solved) return std::nullopt;
        practice.record(*task).VariantTimesSolved = *solved;
    }
    const TGroup solvedVariants = groups->value(kSolvedVariantsGroup);
    for (auto key = solvedVariants.cbegin(); key != solvedVariants.cend(); ++key) {
        const auto task = TaskNamed(key.key());
        if (!task) continue;
        const auto numbers = ReadVariants(solvedVariants, key.key());
        if (!numbers) return std::nullopt;
        TTaskRecord& record = practice.record(*task);
        record.SolvedVariants = *numbers;
        // A count written by an earlier version may be larger than the numbers known.
        record.VariantTimesSolved =
            std::max(record.VariantTimesSolved, static_cast<int>(numbers->size()));
    }
    const auto classSet = ReadClassSet(groups->value(kClassSetGroup));
    if (!classSet) return std::nullopt;
    practice.ClassSet = *classSet;
    return practice;
}

QByteArray PracticeFileContents(const TPracticeFile& practice) {
    QByteArray contents = '[' + kGeneralGroup + "]\n";
    contents += Line(kVersionKey, QByteArray::number(kFormatVersion));
    contents += Line(kShuffleKey, practice.Shuffle ? kOn : kOff);
    contents += Line(kNewNumbersKey, practice.NewNumbers ? kOn : kOff);
    for (const auto& [task, record] : practice.Records) {
        if (!record.Best) continue;
        contents += "\n[" + TaskGroup(task) + "]\n";
        contents += Line(kTimesSolvedKey, QByteArray::number(record.TimesSolved));
        contents += Line(kBestKey, NameOf(kOutcomeNames, record.Best->Outcome));
        contents += Line(kBestChecksKey, QByteArray::number(record.Best->Checks));
    }
    QByteArray variants;
    for (const auto& [task, record] : practice.Records)
        if (const int solved = record.VariantTimesSolved)
            variants += Line(TaskGroup(task), QByteArray::number(solved));
    if (!variants.isEmpty()) contents += "\n[" + kVariantsGroup + "]\n" + variants;
    QByteArray solvedVariants;
    for (const auto& [task, record] : practice.Records) {
        QByteArrayList numbers;
        for (const int variant : record.SolvedVariants)
            numbers << QByteArray::number(variant);
        if (!numbers.isEmpty()) solvedVariants += Line(TaskGroup(task), numbers.join(' '));
    }
    if (!solvedVariants.isEmpty())
        contents += "\n[" + kSolvedVariantsGroup + "]\n" + solvedVariants;
    if (practice.ClassSet != TClassSetChoice{}) {
        const TClassSetChoice& choice = practice.ClassSet;
        QByteArrayList tasks;
        for (const int task : choice.Tasks) tasks << QByteArray::number(task);
        contents += "\n[" + kClassSetGroup + "]\n";
        contents += Line(kClassSetTasksKey, tasks.join(' '));
        contents += Line(kClassSetVariantsKey, QByteArray::number(choice.FirstVariant) + '-' +
                                                   QByteArray::number(choice.LastVariant));
        contents += Line(kClassSetContentsKey, NameOf(kContentsNames, choice.Contents));
        contents += Line(kClassSetFolderKey, choice.Folder.toUtf8().toPercentEncoding("/\\:"));
    }
    return contents;
}

}  // namespace drill
