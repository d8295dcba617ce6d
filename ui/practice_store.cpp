#include "ui/practice_store.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <iterator>

namespace drill {

namespace {

// A file written by a later version may mean something else by its keys: it is left alone.
constexpr int kFormatVersion = 1;

const char* const kFolder = "seriove-systemy";
const char* const kFileName = "practice.ini";
const char* const kVersionKey = "Version";
const char* const kShuffleKey = "Shuffle";
// How QSettings writes a bool.
const QString kOn = QStringLiteral("true");
const QString kOff = QStringLiteral("false");
const char* const kTimesSolvedKey = "TimesSolved";
const char* const kBestKey = "Best";
const char* const kBestChecksKey = "BestChecks";

struct TOutcomeName {
    TOutcome Outcome;
    const char* Name;
};
constexpr TOutcomeName kOutcomeNames[] = {
    {TOutcome::SolvedAtFirstCheck, "first-check"},
    {TOutcome::SolvedAfterChecks, "after-checks"},
    {TOutcome::SolvedWithHelp, "with-help"},
    {TOutcome::NotSolved, "not-solved"},
};

QString TaskGroup(int task) { return QStringLiteral("Task%1").arg(task); }

// A whole number of at least 0 stored under `key`, if there is one.
bool ReadCount(const QSettings& settings, const char* key, int& count) {
    bool ok = false;
    count = settings.value(key).toInt(&ok);
    return ok && count >= 0;
}

// The record of one task as stored; false if anything in it makes no sense.
bool ReadTask(QSettings& settings, TTaskRecord& record) {
    if (!ReadCount(settings, kTimesSolvedKey, record.TimesSolved)) return false;
    const QString name = settings.value(kBestKey).toString();
    const auto known = std::find_if(std::begin(kOutcomeNames), std::end(kOutcomeNames),
                                    [&](const TOutcomeName& n) { return name == n.Name; });
    if (known == std::end(kOutcomeNames)) return false;
    TOpeningResult best{known->Outcome, 0};
    if (!ReadCount(settings, kBestChecksKey, best.Checks)) return false;
    record.Best = best;
    return true;
}

}  // namespace

QString TPracticeStore::DefaultPath() {
    const QDir config(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    return config.filePath(QStringLiteral("%1/%2").arg(kFolder, kFileName));
}

TPracticeStore::TPracticeStore(QString path) : Path(std::move(path)) {
    if (!Path.isEmpty()) load();
}

const TTaskRecord& TPracticeStore::record(int task) const {
    return Records.at(static_cast<std::size_t>(task - 1));
}

void TPracticeStore::addOpening(int task, const TOpeningResult& result) {
    Records.at(static_cast<std::size_t>(task - 1)).Add(result);
    save();
}

void TPracticeStore::setShuffle(bool on) {
    if (on == Shuffle) return;
    Shuffle = on;
    save();
}

void TPracticeStore::clearRecord() {
    Records = {};
    save();
}

void TPracticeStore::fail(TProblem problem) {
    if (Problem == TProblem::None) Problem = problem;
}

void TPracticeStore::load() {
    const QFileInfo file(Path);
    if (!file.exists()) return;  // nothing practised yet
    QSettings settings(Path, QSettings::IniFormat);
    int version = 0;
    bool readable = file.isFile() && file.isReadable() &&
                    settings.status() == QSettings::NoError &&
                    ReadCount(settings, kVersionKey, version) && version >= 1 &&
                    version <= kFormatVersion;
    decltype(Records) records{};
    for (int task = 1; readable && task <= kExerciseCount; ++task) {
        if (!settings.childGroups().contains(TaskGroup(task))) continue;
        settings.beginGroup(TaskGroup(task));
        readable = ReadTask(settings, records.at(static_cast<std::size_t>(task - 1)));
        settings.endGroup();
    }
    const QString shuffle = settings.value(kShuffleKey, kOff).toString();
    readable = readable && (shuffle == kOn || shuffle == kOff);
    if (!readable) {
        Readable = false;
        return fail(TProblem::NotRead);
    }
    Records = records;
    Shuffle = shuffle == kOn;
}

void TPracticeStore::save() {
    if (Path.isEmpty()) return;
    // Writing would destroy whatever the unreadable file holds.
    if (!Readable) return;
    QSettings settings(Path, QSettings::IniFormat);
    settings.clear();
    settings.setValue(kVersionKey, kFormatVersion);
    settings.setValue(kShuffleKey, Shuffle);
    for (int task = 1; task <= kExerciseCount; ++task) {
        const TTaskRecord& record = this->record(task);
        if (!record.Best) continue;
        const auto name = std::find_if(
            std::begin(kOutcomeNames), std::end(kOutcomeNames),
            [&](const TOutcomeName& n) { return n.Outcome == record.Best->Outcome; });
        settings.beginGroup(TaskGroup(task));
        settings.setValue(kTimesSolvedKey, record.TimesSolved);
        settings.setValue(kBestKey, name->Name);
        settings.setValue(kBestChecksKey, record.Best->Checks);
        settings.endGroup();
    }
    settings.sync();
    if (settings.status() != QSettings::NoError || !settings.isWritable())
        fail(TProblem::NotSaved);
}

}  // namespace drill
