#include "ui/store/practice_store.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>
#include <chrono>

namespace drill {

namespace {

using namespace std::chrono_literals;

const char* const kFolder = "seriove-systemy";
const char* const kFileName = "practice.ini";

// How long a copy waits for another to finish with the record: far longer than reading and
// writing it take, short enough that a lock that never comes is only a pause.
constexpr auto kLockWait = 2s;
// QLockFile's own waiting doubles its pauses from 100 ms, so against a copy that writes often
// it can miss every free moment; short, even steps do not.
constexpr auto kLockRetry = 5ms;
// A lock this old was left by a copy that can no longer release it. One left by a process
// that is gone is noticed at once; the age counts where the process cannot be looked up,
// as on another computer sharing the folder.
constexpr auto kStaleLock = 10s;

// QLockFile makes its file first and writes its process into it after: a copy killed in
// between leaves a lock that names no owner, which QLockFile cannot tell from a live one until
// kStaleLock has passed, so the next copy could not save for that long. A live copy names
// itself at once, so a lock that names no one this long after it was made is left by a dead
// one. Below kLockWait, so that the copy that finds it still takes the lock in time.
constexpr auto kOwnerNamed = 1s;
static_assert(kOwnerNamed < kLockWait);

// The record's lock, held from construction, if it could be had, until destruction.
class TRecordLock {
public:
    explicit TRecordLock(const QString& recordPath) : Lock(TPracticeStore::lockPath(recordPath)) {
        Lock.setStaleLockTime(kStaleLock);
        const QDeadlineTimer deadline(kLockWait);
        // Other errors (no folder, no right to write in it) do not pass by waiting.
        while (!Lock.tryLock() && Lock.error() == QLockFile::LockFailedError &&
               !deadline.hasExpired()) {
            if (leftUnnamed()) removeUnnamed();
            QThread::msleep(static_cast<unsigned long>(kLockRetry.count()));
        }
    }
    bool held() const { return Lock.isLocked(); }

private:
    // A lock that names its owner is judged by QLockFile itself.
    bool leftUnnamed() const {
        if (Lock.getLockInfo(nullptr, nullptr, nullptr)) return false;
        const QFileInfo info(Lock.fileName());
        return info.exists() && info.lastModified().msecsTo(QDateTime::currentDateTimeUtc()) >
                                    std::chrono::milliseconds(kOwnerNamed).count();
    }
    void removeUnnamed() {
        // The lock QLockFile takes before it removes a stale lock: of copies that find it, one
        // removes it, and only the very file it looked at, not one a live copy has just made.
        QLockFile removing(Lock.fileName() + QStringLiteral(".rmlock"));
        // Even then a live copy that holds the file open keeps it (flock on Unix, an open file
        // on Windows cannot be deleted).
        if (removing.tryLock() && leftUnnamed()) Lock.removeStaleLockFile();
    }

    QLockFile Lock;
};

}  // namespace

QString TPracticeStore::defaultPath() {
    const QDir config(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    return config.filePath(QStringLiteral("%1/%2").arg(kFolder, kFileName));
}

QString TPracticeStore::lockPath(const QString& recordPath) {
    return recordPath + QStringLiteral(".lock");
}

TPracticeStore::TPracticeStore(QString path) : Path(std::move(path)) { reload(); }

void TPracticeStore::reload() {
    if (!kept()) return;
    const TRecordLock lock(Path);
    // Without the lock the record stays as last read; the next reading tries again.
    if (!lock.held()) return;
    if (const auto practice = read()) Practice = *practice;
}

void TPracticeStore::addOpening(int task, const TOpeningResult& result) {
    change([&](TPracticeFile& practice) { practice.record(task).Add(result); });
}

void TPracticeStore::addVariantOpening(int task, const TOpeningResult& result, int variant) {
    change([&](TPracticeFile& practice) { practice.record(task).AddVariant(result, variant); });
}

void TPracticeStore::setShuffle(bool on) {
    if (on == Practice.Shuffle) return;
    change([on](TPracticeFile& practice) { practice.Shuffle = on; });
}

void TPracticeStore::setNewNumbers(bool on) {
    if (on == Practice.NewNumbers) return;
    change([on](TPracticeFile& practice) { practice.NewNumbers = on; });
}

void TPracticeStore::setClassSet(const TClassSetChoice& choice) {
    if (choice == Practice.ClassSet) return;
    change([&choice](TPracticeFile& practice) { practice.ClassSet = choice; });
}

void TPracticeStore::clearRecord() {
    change([](TPracticeFile& practice) { practice.Records = {}; });
}

void TPracticeStore::fail(TProblem problem) {
    if (Problem == TProblem::None) Problem = problem;
}

std::optional<TPracticeFile> TPracticeStore::read() {
    const QFileInfo info(Path);
    if (!info.exists()) return TPracticeFile{};  // nothing practised yet
    QFile file(Path);
    std::optional<TPracticeFile> practice;
    if (info.isFile() && file.open(QIODevice::ReadOnly)) {
        const QByteArray contents = file.readAll();
        // Part of a file may make sense and lack what the rest holds.
        if (file.error() == QFileDevice::NoError) practice = ReadPracticeFile(contents);
    }
    if (!practice) {
        Readable = false;
        fail(TProblem::NotRead);
    }
    return practice;
}

bool TPracticeStore::write(const TPracticeFile& practice) const {
    // Written whole beside the record, then put in its place: a copy killed at any moment
    // leaves the old record or the new one.
    QSaveFile file(Path);
    const QByteArray contents = PracticeFileContents(practice);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() &&
           file.commit();
}

void TPracticeStore::change(const std::function<void(TPracticeFile&)>& apply) {
    if (!kept()) return apply(Practice);
    // The lock stands beside the record, so its folder is made first.
    QDir().mkpath(QFileInfo(Path).absolutePath());
    const TRecordLock lock(Path);
    if (!lock.held()) {
        apply(Practice);
        return fail(TProblem::NotSaved);
    }
    auto current = read();
    // Writing would destroy whatever the unreadable file holds.
    if (!current) return apply(Practice);
    apply(*current);
    Practice = *current;
    if (!write(Practice)) fail(TProblem::NotSaved);
}

}  // namespace drill
