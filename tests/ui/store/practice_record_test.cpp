// The practice record as the learner meets it: kept in its file after every opening, shown
// beside each task, cleared after a question, and a file that cannot be read or written never
// stops the program nor gets overwritten. "Zamíchat možnosti" is kept with it. Copies of the
// program running at once, here stores in one process and helper processes
// (practice_writer.h), add up in the file.
#include <QFile>
#include <QLabel>
#include <QLockFile>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "practice_writer.h"
#include "ui/look/look.h"
#include "ui/store/practice_store.h"
#include "ui/store/record_text.h"
#include "ui/windows/application.h"
#include "ui/windows/exercise_window.h"
#include "ui/windows/main_window.h"
#include "ui/windows/selection_window.h"
#include "window_probe.h"

using namespace drill;
using namespace drill::test;

namespace {

constexpr TOpeningResult kFirst{TOutcome::SolvedAtFirstCheck, 1};
constexpr TOpeningResult kAfter2{TOutcome::SolvedAfterChecks, 2};
constexpr TOpeningResult kAfter3{TOutcome::SolvedAfterChecks, 3};
constexpr TOpeningResult kNotSolved{TOutcome::NotSolved, 0};

// How long a helper process may take to answer or to end; only reached when it hangs.
constexpr int kProcessWaitMs = 60000;

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A record as the earlier versions wrote it, through QSettings.
QByteArray WrittenByQSettings() {
    QTemporaryDir folder;
    const QString path = folder.filePath("practice.ini");
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue("Version", 1);
        settings.setValue("Shuffle", true);
        settings.beginGroup("Task1");
        settings.setValue("TimesSolved", 2);
        settings.setValue("Best", "after-checks");
        settings.setValue("BestChecks", 3);
        settings.endGroup();
    }
    return Contents(path);
}

// The moment another copy of the program is killed at.
enum class TKilled { HoldingTheLock, WhileWriting, BeforeNamingItself };

// Always the first place: shuffled, yet the same on every run.
TRandomIndex Rotating() {
    return [](std::size_t) { return std::size_t{0}; };
}

}  // namespace

Q_DECLARE_METATYPE(TKilled)
Q_DECLARE_METATYPE(drill::TClassSetChoice)
Q_DECLARE_METATYPE(drill::TTaskRecord)

class TPracticeRecordTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> Folder;
    std::unique_ptr<TDrillProgram> Program;

    QString Path() const { return Folder->filePath("practice.ini"); }

    void StartProgram() {
        Program = std::make_unique<TDrillProgram>(
            [] { return QLocale(QLocale::Czech, QLocale::Czechia); }, Path(), Rotating());
        Program->start();
    }
    TSelectionWindow& Selection() { return Program->selectionWindow(); }

    // From the main window into task 1, as the learner goes.
    TExerciseWindow& OpenTask1() {
        if (!Selection().isVisible()) Click(Program->mainWindow(), "practiceButton");
        Click(Selection(), "taskChoice[1]");
        Click(Selection(), "openTaskButton");
        return Program->exerciseWindow(1);
    }
    // Ticks the box beside the right symbol of every row, wherever it stands now.
    static void SolveAndCheck(TExerciseWindow& window) {
        const TExercise& exercise = window.exercise();
        for (std::size_t r = 0; r < exercise.RowCount(); ++r) {
            const TChoiceRow& row = exercise.Row(r);
            ClickBoxes(window, {row.Cells[row.Correct].Box});
        }
        Click(window, "checkButton");
    }
    QString StatusText(int task) {
        return Child<QLabel>(Selection(), QStringLiteral("taskStatus[%1]").arg(task))->text();
    }

    // A helper process on the record, started with `arguments` after the record's path,
    // once it has said `line`.
    std::unique_ptr<QProcess> StartWriter(const QStringList& arguments, const char* line) {
        auto writer = std::make_unique<QProcess>();
        writer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer->start(PRACTICE_WRITER, QStringList{Path()} + arguments);
        if (!WaitForLine(*writer, line)) return nullptr;
        return writer;
    }
    // Tells a waiting helper to start, at once: what a QProcess is given is otherwise only
    // sent while it is waited for, so of two helpers one would run after the other.
    static bool Go(QProcess& writer) {
        writer.write("go\n");
        return writer.waitForBytesWritten(kProcessWaitMs);
    }
    static bool WaitForLine(QProcess& writer, const char* line) {
        while (!writer.canReadLine())
            if (!writer.waitForReadyRead(kProcessWaitMs)) return false;
        return writer.readLine().trimmed() == line;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { Folder = std::make_unique<QTemporaryDir>(); }
    void cleanup() {
        Program.reset();
        Folder.reset();
    }

    void recordIsKeptInTheUsersConfigurationFolder() {
        const QString config =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QVERIFY(TPracticeStore::defaultPath().startsWith(config + "/"));
        QVERIFY(TPracticeStore::defaultPath().endsWith(".ini"));
    }

    void roundTrip() {
        {
            TPracticeStore store(Path());
            store.addOpening(1, {TOutcome::SolvedAfterChecks, 3});
            store.addOpening(1, kNotSolved);
            store.addOpening(4, {TOutcome::SolvedWithHelp, 2});
            store.setShuffle(true);
            store.setNewNumbers(true);
        }
        TPracticeStore again(Path());
        QCOMPARE(again.problem(), TPracticeStore::TProblem::None);
        QCOMPARE(again.record(1), (TTaskRecord{1, TOpeningResult{TOutcome::SolvedAfterChecks, 3}}));
        QCOMPARE(again.record(2), TTaskRecord{});
        QCOMPARE(again.record(4), (TTaskRecord{1, TOpeningResult{TOutcome::SolvedWithHelp, 2}}));
        QVERIFY(again.shuffle());
        QVERIFY(again.newNumbers());
        // Neither the lock nor a half-written copy stays beside the record.
        QCOMPARE(QDir(Folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                QDir::Hidden),
                 QStringList{"practice.ini"});
    }

    // The class set the teacher last wrote comes back as it was, whatever the folder's name
    // holds; clearing the record keeps it.
    void classSetChoiceIsKept_data() {
        QTest::addColumn<TClassSetChoice>("choice");
        QTest::newRow("never written") << TClassSetChoice{};
        QTest::newRow("key of three tasks")
            << TClassSetChoice{{6, 1, 2}, 17, 46, TClassSetContents::Key, "/home/učitel/Dokumenty"};
        QTest::newRow("folder with '=', ';' and blanks at its ends")
            << TClassSetChoice{{3}, 1, 9999, TClassSetContents::BothInOneFile, " a=b; c "};
        QTest::newRow("folder with a line break")
            << TClassSetChoice{{1, 2}, 5, 5, TClassSetContents::Both, "C:\\Zadání\nnová"};
        QTest::newRow("no task") << TClassSetChoice{{}, 1, 30, TClassSetContents::Sheets, ""};
        // A teacher's own task, which may be missing from the next run's catalogue.
        QTest::newRow("a task beyond the course's")
            << TClassSetChoice{{2, 9, 12}, 1, 30, TClassSetContents::Sheets, ""};
    }
    void classSetChoiceIsKept() {
        QFETCH(TClassSetChoice, choice);
        TPracticeStore(Path()).setClassSet(choice);
        TPracticeStore again(Path());
        QCOMPARE(again.problem(), TPracticeStore::TProblem::None);
        QVERIFY(again.classSet() == choice);
        again.clearRecord();
        QVERIFY(TPracticeStore(Path()).classSet() == choice);
    }

    // Files of earlier versions, also as written on Windows or touched by hand.
    void soundFileIsRead_data() {
        QTest::addColumn<QByteArray>("contents");
        const QByteArray settings = WrittenByQSettings();
        QTest::newRow("written by QSettings") << settings;
        QTest::newRow("Windows line ends") << QByteArray(settings).replace("\n", "\r\n");
        QTest::newRow("comments, spaces, unknown keys and groups")
            << QByteArray("; mine\n[General]\n Version = 1\nShuffle=true\nTheme=dark\n\n"
                          "[Task1]\nTimesSolved=2\nBest=after-checks\nBestChecks=3\n"
                          "[Window]\nTimesSolved=1\n");
    }
    void soundFileIsRead() {
        QFETCH(QByteArray, contents);
        QVERIFY(Write(Path(), contents));
        TPracticeStore store(Path());
        QCOMPARE(store.problem(), TPracticeStore::TProblem::None);
        QCOMPARE(store.record(1), (TTaskRecord{2, kAfter3}));
        for (int task = 2; task <= kExerciseCount; ++task)
            QCOMPARE(store.record(task), TTaskRecord{});
        QVERIFY(store.shuffle());
        // Files from before "Nová čísla" leave it off.
        QVERIFY(!store.newNumbers());
        // Written again in this version's form, nothing is lost.
        store.addOpening(1, kAfter2);
        TPracticeStore again(Path());
        QCOMPARE(again.record(1), (TTaskRecord{3, kAfter2}));
        QVERIFY(again.shuffle());
    }

    // The record is kept by task number: a teacher's task is read and written as the course's
    // are, and a task the catalogue no longer offers keeps its record through every write,
    // for the day its file is offered again.
    void recordIsKeptByTaskNumber_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("task");
        QTest::addColumn<TTaskRecord>("expected");
        const QByteArray head = "[General]\nVersion=1\n";
        QTest::newRow("an earlier version's file")
            << WrittenByQSettings() << 1 << TTaskRecord{2, kAfter3};
        TTaskRecord ninth{4, kFirst};
        ninth.VariantTimesSolved = 3;
        ninth.SolvedVariants = {12, 4711};
        QTest::newRow("a teacher's task 9")
            << head + "[Task9]\nTimesSolved=4\nBest=first-check\nBestChecks=1\n"
                      "[NewNumbers]\nTask9=3\n[SolvedVariants]\nTask9=12 4711\n"
            << 9 << ninth;
        TTaskRecord removed{0, kNotSolved};
        removed.VariantTimesSolved = 1;
        removed.SolvedVariants = {30};
        QTest::newRow("a task no longer offered")
            << head + "[Task1234]\nTimesSolved=0\nBest=not-solved\nBestChecks=0\n"
                      "[SolvedVariants]\nTask1234=30\n"
            << 1234 << removed;
        // Names that only look like a task's are no task's, as before.
        QTest::newRow("names of no task")
            << head + "[Task0]\nTimesSolved=x\n[Task09]\nTimesSolved=x\n[Task]\nBest=x\n"
                      "[NewNumbers]\nTask-1=x\n"
            << 9 << TTaskRecord{};
    }
    void recordIsKeptByTaskNumber() {
        QFETCH(QByteArray, contents);
        QFETCH(int, task);
        QFETCH(TTaskRecord, expected);
        QVERIFY(Write(Path(), contents));
        {
            TPracticeStore store(Path());
            QCOMPARE(store.problem(), TPracticeStore::TProblem::None);
            QCOMPARE(store.record(task), expected);
            // Another task's opening writes the file again.
            store.addOpening(2, kAfter2);
        }
        TPracticeStore again(Path());
        QCOMPARE(again.problem(), TPracticeStore::TProblem::None);
        QCOMPARE(again.record(task), expected);
        QCOMPARE(again.record(2), (TTaskRecord{1, kAfter2}));
    }

    // Solves with new numbers are counted apart from the course's task, each variant number
    // once, kept, and added up by two copies as the course's are; a file without them reads
    // as none.
    void variantSolvesAreCountedApart() {
        TPracticeStore first(Path());
        TPracticeStore second(Path());
        first.addOpening(1, kFirst);
        first.addVariantOpening(1, kAfter3, 4711);
        second.addVariantOpening(1, kAfter2, 12);
        second.addVariantOpening(1, kFirst, 4711);  // solved before: no new variant
        second.addVariantOpening(1, kNotSolved, 99);
        second.addVariantOpening(5, kFirst, 1);
        TPracticeStore fresh(Path());
        QCOMPARE(fresh.problem(), TPracticeStore::TProblem::None);
        QCOMPARE(fresh.record(1), (TTaskRecord{1, kFirst, 2, {12, 4711}}));
        QCOMPARE(fresh.record(5), (TTaskRecord{0, std::nullopt, 1, {1}}));
        QVERIFY(Write(Path(), WrittenByQSettings()));
        QCOMPARE(TPracticeStore(Path()).record(1).VariantTimesSolved, 0);
    }

    // A file of an earlier version counted solves, not variants: its count is kept, and the
    // variants solved from now on add to it; a list that is no list of variant numbers makes
    // the file unreadable, as any value that makes no sense does.
    void earlierVariantCountIsKept_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<int>("solved");
        const QByteArray head = "[General]\nVersion=1\nShuffle=false\nNewNumbers=true\n";
        QTest::newRow("count only") << head + "[NewNumbers]\nTask2=5\n" << true << 5;
        QTest::newRow("count and numbers")
            << head + "[NewNumbers]\nTask2=2\n[SolvedVariants]\nTask2=7 4711\n" << true << 2;
        QTest::newRow("numbers beyond an old count")
            << head + "[NewNumbers]\nTask2=1\n[SolvedVariants]\nTask2=7 12 4711\n" << true << 3;
        QTest::newRow("no variant number")
            << head + "[SolvedVariants]\nTask2=7 10000\n" << false << 0;
        QTest::newRow("numbers out of order")
            << head + "[SolvedVariants]\nTask2=12 7\n" << false << 0;
    }
    void earlierVariantCountIsKept() {
        QFETCH(QByteArray, contents);
        QFETCH(bool, readable);
        QFETCH(int, solved);
        QVERIFY(Write(Path(), contents));
        TPracticeStore store(Path());
        QCOMPARE(store.problem() == TPracticeStore::TProblem::None, readable);
        if (!readable) return;
        QCOMPARE(store.record(2).VariantTimesSolved, solved);
    }

    // Two copies of the program, each started before the other wrote anything: every change
    // is made to the record as the file holds it then.
    void twoStoresOnOneFileAddUp() {
        TPracticeStore first(Path());
        TPracticeStore second(Path());
        first.addOpening(1, kAfter3);
        second.addOpening(1, kFirst);
        // A store shows what it wrote with what was there; the other sees it once it reads.
        QCOMPARE(second.record(1), (TTaskRecord{2, kFirst}));
        QCOMPARE(first.record(1), (TTaskRecord{1, kAfter3}));
        first.reload();
        QCOMPARE(first.record(1), (TTaskRecord{2, kFirst}));
        first.addOpening(2, kAfter2);
        second.setShuffle(true);
        TPracticeStore fresh(Path());
        QCOMPARE(fresh.record(1), (TTaskRecord{2, kFirst}));
        QCOMPARE(fresh.record(2), (TTaskRecord{1, kAfter2}));
        QVERIFY(fresh.shuffle());

        // Clearing in one copy clears what the other added; the mode stays.
        second.clearRecord();
        first.addOpening(3, kFirst);
        TPracticeStore cleared(Path());
        QCOMPARE(cleared.record(1), TTaskRecord{});
        QCOMPARE(cleared.record(2), TTaskRecord{});
        QCOMPARE(cleared.record(3), (TTaskRecord{1, kFirst}));
        QVERIFY(cleared.shuffle());
        QCOMPARE(first.problem(), TPracticeStore::TProblem::None);
        QCOMPARE(second.problem(), TPracticeStore::TProblem::None);
    }

    // The selection window shows what another copy added meanwhile each time it is shown.
    void selectionShowsWhatAnotherCopyAdded() {
        StartProgram();
        Click(Program->mainWindow(), "practiceButton");
        QCOMPARE(StatusText(2), "");
        TPracticeStore(Path()).addOpening(2, kFirst);
        Click(Selection(), "backToMainButton");
        Click(Program->mainWindow(), "practiceButton");
        QCOMPARE(StatusText(2), "vyřešeno 1×, napoprvé");

        TPracticeStore(Path()).addOpening(1, kAfter3);
        SolveAndCheck(OpenTask1());
        Click(Program->exerciseWindow(1), "backToSelectionButton");
        QCOMPARE(StatusText(1), "vyřešeno 2×, nejlépe napoprvé");
        QCOMPARE(StatusText(2), "vyřešeno 1×, napoprvé");
    }

    // Two processes writing as fast as they can at the same time.
    void copiesInTwoProcessesAddUp() {
        constexpr int kOpenings = 100;
        auto atThird = StartWriter({writer::kAdd, QString::number(kOpenings), "3"},
                                   writer::kReadyLine);
        auto atSecond = StartWriter({writer::kAdd, QString::number(kOpenings), "2"},
                                    writer::kReadyLine);
        QVERIFY(atThird && atSecond);
        // Both are told before either is waited for.
        QVERIFY(Go(*atThird) && Go(*atSecond));
        for (QProcess* writer : {atThird.get(), atSecond.get()}) {
            QVERIFY(writer->waitForFinished(kProcessWaitMs));
            QCOMPARE(writer->exitStatus(), QProcess::NormalExit);
            QCOMPARE(writer->exitCode(), 0);  // every result saved
        }
        const TTaskRecord record = TPracticeStore(Path()).record(1);
        QCOMPARE(record.TimesSolved, 2 * kOpenings);
        QCOMPARE(record, (TTaskRecord{2 * kOpenings, kAfter2}));
    }

    // Whenever a copy is killed, the file stays sound and its lock stops no one.
    void killedCopyLeavesASoundFileAndNoLock_data() {
        QTest::addColumn<TKilled>("killed");
        QTest::newRow("holding the lock") << TKilled::HoldingTheLock;
        QTest::newRow("while writing") << TKilled::WhileWriting;
        QTest::newRow("before naming itself in the lock") << TKilled::BeforeNamingItself;
    }
    void killedCopyLeavesASoundFileAndNoLock() {
        QFETCH(TKilled, killed);
        TPracticeStore(Path()).addOpening(2, kAfter3);
        std::unique_ptr<QProcess> copy;
        if (killed == TKilled::HoldingTheLock) {
            copy = StartWriter({writer::kHold}, writer::kHeldLine);
            QVERIFY(copy);
        } else if (killed == TKilled::WhileWriting) {
            // More than it can write before it is killed.
            copy = StartWriter({writer::kAdd, "1000", "1"}, writer::kReadyLine);
            QVERIFY(copy && Go(*copy));
            QVERIFY(WaitForLine(*copy, writer::kWritingLine));
        }
        if (copy) {
            copy->kill();
            QVERIFY(copy->waitForFinished(kProcessWaitMs));
        } else {
            // QLockFile makes the file before it writes who holds it: the kill above lands
            // there only now and then, so that state is made here every time.
            QVERIFY(Write(TPracticeStore::lockPath(Path()), {}));
        }
        if (killed != TKilled::WhileWriting)
            QVERIFY(QFileInfo::exists(TPracticeStore::lockPath(Path())));

        TPracticeStore store(Path());
        QCOMPARE(store.problem(), TPracticeStore::TProblem::None);
        QCOMPARE(store.record(2), (TTaskRecord{1, kAfter3}));
        const int solved = store.record(1).TimesSolved;
        store.addOpening(1, kAfter2);
        QCOMPARE(store.problem(), TPracticeStore::TProblem::None);
        QCOMPARE(TPracticeStore(Path()).record(1).TimesSolved, solved + 1);
    }

    // Another copy holds the lock and never lets go: the learner is told, and nothing stops.
    void lockThatNeverComesIsNotSaved() {
        TPracticeStore(Path()).addOpening(2, kFirst);
        const QByteArray before = Contents(Path());
        StartProgram();
        TExerciseWindow& window = OpenTask1();
        QLockFile otherCopy(TPracticeStore::lockPath(Path()));
        QVERIFY(otherCopy.tryLock());
        SolveAndCheck(window);
        Click(window, "backToSelectionButton");
        auto* notice = Child<QLabel>(Selection(), "notice");
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(), "Záznam procvičování se nepodařilo uložit.");
        QCOMPARE(StatusText(1), "vyřešeno 1×, napoprvé");
        QCOMPARE(StatusText(2), "vyřešeno 1×, napoprvé");
        QCOMPARE(Contents(Path()), before);
    }

    // Each kind of file the program cannot read, found at start or put there while the
    // program runs (by a later version, say) and found when the next result is written.
    // chmod cannot make a file unreadable to root, who runs the tests in CI, so unreadable is
    // a folder standing where the file should be.
    void unreadableFileIsNeverOverwritten_data() {
        QTest::addColumn<QByteArray>("contents");  // empty: a folder in place of the file
        QTest::addColumn<bool>("whileRunning");
        const std::pair<const char*, QByteArray> files[] = {
            {"folder in place of the file", QByteArray()},
            {"binary garbage", QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0\xff\xfe", 12)},
            {"no version", "[Task1]\nTimesSolved=2\nBest=first-check\nBestChecks=1\n"},
            {"newer version", "[General]\nVersion=2\nShuffle=true\n"},
            {"count not a number",
             "[General]\nVersion=1\n[Task1]\nTimesSolved=many\nBest=first-check\n"
             "BestChecks=1\n"},
            {"unknown result",
             "[General]\nVersion=1\n[Task2]\nTimesSolved=1\nBest=brilliant\nBestChecks=1\n"},
            {"a teacher's task half written", "[General]\nVersion=1\n[Task9]\nTimesSolved=1\n"},
            {"a teacher's task's variant not a number",
             "[General]\nVersion=1\n[SolvedVariants]\nTask9=12 x\n"},
            {"shuffle neither on nor off", "[General]\nVersion=1\nShuffle=maybe\n"},
            {"new numbers neither on nor off", "[General]\nVersion=1\nNewNumbers=1\n"},
            {"class set of a task number none can have",
             "[General]\nVersion=1\n[ClassSet]\nTasks=1 0\nVariants=1-30\nWrite=key\n"},
            {"class set of a task twice",
             "[General]\nVersion=1\n[ClassSet]\nTasks=9 9\nVariants=1-30\nWrite=key\n"},
            {"class set of variants the wrong way round",
             "[General]\nVersion=1\n[ClassSet]\nTasks=1\nVariants=30-1\nWrite=key\n"},
            {"class set written as nothing known",
             "[General]\nVersion=1\n[ClassSet]\nTasks=1\nVariants=1-30\nWrite=all\n"},
        };
        for (const auto& [name, contents] : files) {
            QTest::addRow("%s, at start", name) << contents << false;
            QTest::addRow("%s, while running", name) << contents << true;
        }
    }
    void unreadableFileIsNeverOverwritten() {
        QFETCH(QByteArray, contents);
        QFETCH(bool, whileRunning);
        const auto putFile = [&] {
            if (contents.isEmpty())
                QVERIFY(QDir(Folder->path()).mkdir("practice.ini"));
            else
                QVERIFY(Write(Path(), contents));
        };
        const QString unread =
            "Záznam procvičování se nepodařilo přečíst; nové výsledky se neuloží.";

        if (!whileRunning) putFile();
        StartProgram();
        Click(Program->mainWindow(), "practiceButton");
        auto* notice = Child<QLabel>(Selection(), "notice");
        if (whileRunning) {
            QVERIFY(!notice->isVisible());
            putFile();
        } else {
            QVERIFY(notice->isVisible());
            QCOMPARE(notice->text(), unread);
            for (int task = 1; task <= kExerciseCount; ++task) QCOMPARE(StatusText(task), "");
        }

        // The program works on with a record of this run only.
        SolveAndCheck(OpenTask1());
        Click(Program->exerciseWindow(1), "backToSelectionButton");
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(), unread);
        QCOMPARE(StatusText(1), "vyřešeno 1×, napoprvé");
        Click(Selection(), "shuffleBox");
        Program.reset();

        if (contents.isEmpty())
            QVERIFY(QFileInfo(Path()).isDir());
        else
            QCOMPARE(Contents(Path()), contents);
    }

    // A folder that cannot be made: a file stands where it should be. (A read-only file would
    // not do: root writes it anyway.)
    void unwritableRecordKeepsTheRunsRecord() {
        QVERIFY(Write(Folder->filePath("blocked"), "not a folder"));
        TPracticeStore store(Folder->filePath("blocked/practice.ini"));
        QCOMPARE(store.problem(), TPracticeStore::TProblem::None);
        store.addOpening(2, kFirst);
        QCOMPARE(store.problem(), TPracticeStore::TProblem::NotSaved);
        QCOMPARE(store.record(2).TimesSolved, 1);
        QCOMPARE(Contents(Folder->filePath("blocked")), QByteArray("not a folder"));
    }

    void readOnlyFileForOrdinaryUsers() {
#ifdef Q_OS_UNIX
        if (geteuid() == 0) QSKIP("root writes read-only files; covered above by a folder");
#endif
        {
            TPracticeStore store(Path());
            store.addOpening(1, kFirst);
        }
        const QByteArray before = Contents(Path());
        QVERIFY(QFile::setPermissions(Path(), QFile::ReadOwner));
        TPracticeStore store(Path());
        QCOMPARE(store.record(1).TimesSolved, 1);
        store.addOpening(1, kFirst);
        QCOMPARE(store.problem(), TPracticeStore::TProblem::NotSaved);
        QCOMPARE(Contents(Path()), before);
    }

    // Whatever ends an opening, the file holds its result at once: a program killed right
    // after loses nothing. A fresh store reads the file while the program still runs, as the
    // next run after a kill would.
    void everyEndOfAnOpeningIsWrittenAtOnce_data() {
        QTest::addColumn<bool>("solve");
        QTest::addColumn<QString>("leaveBy");  // button of the exercise window; empty: stay
        QTest::addColumn<TTaskRecord>("record");
        QTest::newRow("solved, still open") << true << "" << TTaskRecord{1, kFirst};
        QTest::newRow("solved, back to selection")
            << true << "backToSelectionButton" << TTaskRecord{1, kFirst};
        QTest::newRow("left unsolved to selection")
            << false << "backToSelectionButton" << TTaskRecord{0, kNotSolved};
        QTest::newRow("left unsolved to main")
            << false << "backToMainButton" << TTaskRecord{0, kNotSolved};
        QTest::newRow("closed unsolved") << false << "close" << TTaskRecord{0, kNotSolved};
    }
    void everyEndOfAnOpeningIsWrittenAtOnce() {
        QFETCH(bool, solve);
        QFETCH(QString, leaveBy);
        QFETCH(TTaskRecord, record);
        StartProgram();
        TExerciseWindow& window = OpenTask1();
        if (solve) SolveAndCheck(window);
        if (leaveBy == "close")
            window.close();
        else if (!leaveBy.isEmpty())
            Click(window, leaveBy);
        QCOMPARE(TPracticeStore(Path()).record(1), record);
        // Leaving a solved task does not count it twice.
        Program.reset();
        QCOMPARE(TPracticeStore(Path()).record(1), record);
    }

    void openTaskAtProgramEndIsKept() {
        StartProgram();
        OpenTask1();
        Program.reset();
        QCOMPARE(TPracticeStore(Path()).record(1), (TTaskRecord{0, kNotSolved}));
    }

    void statusBesideEachTask() {
        StartProgram();
        SolveAndCheck(OpenTask1());
        Click(Program->exerciseWindow(1), "backToSelectionButton");
        auto* status = Child<QLabel>(Selection(), "taskStatus[1]");
        QCOMPARE(status->text(), "vyřešeno 1×, napoprvé");
        QCOMPARE(status->accessibleName(), "Stav zadání 1");
        QCOMPARE(status->accessibleDescription(), status->text());
        QCOMPARE(Child(Selection(), "taskChoice[1]")->accessibleDescription(), status->text());
        QVERIFY(!Child<QLabel>(Selection(), "taskStatus[2]")->isVisible());
        QVERIFY(!Child<QLabel>(Selection(), "notice")->isVisible());
    }

    void recordTexts_data() {
        QTest::addColumn<TTaskRecord>("record");
        QTest::addColumn<QString>("text");
        QTest::newRow("never opened") << TTaskRecord{} << "";
        QTest::newRow("never solved") << TTaskRecord{0, kNotSolved} << "zatím nevyřešeno";
        QTest::newRow("first check") << TTaskRecord{3, kFirst} << "vyřešeno 3×, nejlépe napoprvé";
        QTest::newRow("after checks")
            << TTaskRecord{2, TOpeningResult{TOutcome::SolvedAfterChecks, 4}}
            << "vyřešeno 2×, nejlépe na 4. pokus";
        QTest::newRow("with help") << TTaskRecord{1, TOpeningResult{TOutcome::SolvedWithHelp, 1}}
                                   << "vyřešeno 1×, s pomocí postupu řešení";
        QTest::newRow("always with help")
            << TTaskRecord{2, TOpeningResult{TOutcome::SolvedWithHelp, 1}}
            << "vyřešeno 2×, vždy s pomocí postupu řešení";
        // One solve has no best: it is as it was.
        QTest::newRow("solved once at first check")
            << TTaskRecord{1, kFirst} << "vyřešeno 1×, napoprvé";
        QTest::newRow("solved once after checks")
            << TTaskRecord{1, TOpeningResult{TOutcome::SolvedAfterChecks, 2}}
            << "vyřešeno 1×, na 2. pokus";
        QTest::newRow("with new numbers too")
            << TTaskRecord{2, kFirst, 5}
            << "vyřešeno 2×, nejlépe napoprvé; s novými čísly vyřešeno 5×";
        QTest::newRow("with new numbers only")
            << TTaskRecord{0, std::nullopt, 3} << "s novými čísly vyřešeno 3×";
    }
    void recordTexts() {
        QFETCH(TTaskRecord, record);
        QFETCH(QString, text);
        QCOMPARE(RecordText(record), text);
    }

    void clearingAsksFirst_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("status");
        QTest::newRow("kept") << "clearRecordNo"
                              << "vyřešeno 1×, napoprvé";
        QTest::newRow("cleared") << "clearRecordYes"
                                 << "";
    }
    void clearingAsksFirst() {
        QFETCH(QString, answer);
        QFETCH(QString, status);
        StartProgram();
        SolveAndCheck(OpenTask1());
        Click(Program->exerciseWindow(1), "backToSelectionButton");
        Click(Selection(), "shuffleBox");
        Click(Selection(), "clearRecordButton");
        auto* question = Child<QMessageBox>(Selection(), "clearRecordQuestion");
        QVERIFY(question->isVisible());
        QCOMPARE(question->text(), Typeset(QStringLiteral("Opravdu smazat záznam procvičování u všech zadání?")));
        QCOMPARE(StatusText(1), "vyřešeno 1×, napoprvé");  // not before the answer
        Click(*question, answer);
        QCOMPARE(StatusText(1), status);
        TPracticeStore kept(Path());
        QCOMPARE(RecordText(kept.record(1)), status);
        QVERIFY2(kept.shuffle(), "clearing the record keeps the mode");
    }

    void shuffleModeIsKeptAndUsed() {
        StartProgram();
        Click(Program->mainWindow(), "practiceButton");
        auto* box = Child<QAbstractButton>(Selection(), "shuffleBox");
        QCOMPARE(box->accessibleName(), "Zamíchat možnosti");
        QVERIFY(!box->isChecked());
        Click(Selection(), "shuffleBox");
        QVERIFY(TPracticeStore(Path()).shuffle());

        Program.reset();
        StartProgram();
        Click(Program->mainWindow(), "practiceButton");
        QVERIFY(Child<QAbstractButton>(Selection(), "shuffleBox")->isChecked());
        TExerciseWindow& window = OpenTask1();
        // Always picking the first place turns every row one cell to the left.
        const TExercise& exercise = window.exercise();
        const TExercise laidOut = MakeExercise(1);
        for (std::size_t r = 0; r < exercise.RowCount(); ++r)
            QVERIFY(exercise.Row(r).Arrangement != kLaidOut);
        // The right answer of task 1's first row, R_S, laid out beside box 5.
        const TChoiceRow& first = exercise.Row(0);
        QCOMPARE(first.Cells[first.Correct].Symbol, laidOut.ValueRows[0].Cells[4].Symbol);
        auto* rightBox = Box(window, first.Cells[first.Correct].Box);
        auto* picture = Child(window, "valueRow[1].symbol[5]");  // the picture of R_S moves with it
        QCOMPARE(picture->x(), rightBox->x() + kSymbolGap);
        QCOMPARE(rightBox->accessibleName(), "0,9: " + picture->accessibleName());
        SolveAndCheck(window);
        QVERIFY(window.exercise().Solved());

        // Off again: the next opening is laid out as ever.
        Click(window, "backToSelectionButton");
        Click(Selection(), "shuffleBox");
        OpenTask1();
        for (std::size_t r = 0; r < exercise.RowCount(); ++r)
            QCOMPARE(exercise.Row(r).Arrangement, kLaidOut);
        QCOMPARE(Child(window, "valueRow[1].symbol[5]")->x(), 424);
    }
};

QTEST_MAIN(TPracticeRecordTest)
#include "practice_record_test.moc"
