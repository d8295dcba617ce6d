// The teacher's folder of task files: the files that load are the tasks, in the order of their
// names; a broken file, a file that takes a course's task number or an earlier file's, a link
// out of the folder, a file over 1 MiB and a file that is not *.toml are left out, all but the
// last with why.
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <string>

#include "exercises/task_files.h"
#include "engine/tasks/task_text_guard.h"
#include "ui/store/task_folder.h"

using namespace drill;

namespace {

// The highest number of the program's own tasks, which a teacher's file must not take.
constexpr int kLastProgramTask = 8;

// The course's first task as a teacher's task with its own number.
std::string TaskNumbered(int number) {
    std::string text(TaskFileText(1));
    const std::string line = "\nnumber = 1\n";
    text.replace(text.find(line), line.size(), "\nnumber = " + std::to_string(number) + "\n");
    return text;
}

// The line where the course's first task file gives its number.
int NumberLine() {
    const std::string text(TaskFileText(1));
    const std::size_t at = text.find("\nnumber = 1\n");
    return static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at) + 1, '\n')) + 1;
}

void Write(const QString& path, const std::string& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
}

}  // namespace

class TaskFolderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void readsTheGoodFilesAndSaysWhyOthersAreLeftOut() {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString folder = root.filePath("zadani");
        QVERIFY(QDir().mkpath(folder));
        Write(folder + "/b-vlastni.toml", TaskNumbered(12));
        Write(folder + "/a-vlastni.toml", TaskNumbered(9));
        Write(folder + "/c-rozbita.toml", "number = 10\ntext = = 1\n");
        Write(folder + "/d-jako-kurz.toml", TaskNumbered(1));
        Write(folder + "/e-znovu.toml", TaskNumbered(12));
        Write(folder + "/poznamky.txt", TaskNumbered(13));
        Write(folder + "/g-velka.toml", TaskNumbered(15) + "# " + std::string(kMaxTaskFileBytes, 'x'));
#ifdef Q_OS_UNIX
        Write(root.filePath("venku.toml"), TaskNumbered(14));
        QVERIFY(QFile::link(root.filePath("venku.toml"), folder + "/f-odkaz.toml"));
#endif

        const TTaskFolder read = ReadTaskFolder(folder, kLastProgramTask);
        QCOMPARE(read.Tasks.size(), std::size_t{2});
        QCOMPARE(read.Tasks[0].Number(), 9);
        QCOMPARE(read.Tasks[1].Number(), 12);
        std::vector<std::string> skipped;
        for (const TTaskFileError& error : read.Skipped) skipped.push_back(error.Describe());
        const std::string line = std::to_string(NumberLine());
        std::vector<std::string> expected{
            "c-rozbita.toml:2:8: ",
            "d-jako-kurz.toml:" + line + ":10: číslo úlohy 1 patří úlohám programu; "
                                         "zvolte číslo větší než 8",
            "e-znovu.toml:" + line + ":10: číslo úlohy 12 má už soubor b-vlastni.toml"};
#ifdef Q_OS_UNIX
        expected.push_back("f-odkaz.toml: odkaz vede mimo složku se zadáními, soubor se nenačte");
#endif
        expected.push_back("g-velka.toml:1:1: soubor je delší než 1 MiB");
        QCOMPARE(skipped.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            QVERIFY2(skipped[i].starts_with(expected[i]), skipped[i].c_str());
    }

    void noFolderIsNoTasks() {
        const TTaskFolder read = ReadTaskFolder(QDir::temp().filePath("zadani-ktera-neni"), kLastProgramTask);
        QVERIFY(read.Tasks.empty());
        QVERIFY(read.Skipped.empty());
    }

    void theTeachersFolderIsInTheProgramsData() {
        QCOMPARE(TeacherTaskFolder(),
                 QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/zadani");
    }
};

QTEST_GUILESS_MAIN(TaskFolderTest)
#include "task_folder_test.moc"
