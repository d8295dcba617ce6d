// "Zadání pro třídu…" as a teacher meets it: the choice as last time, the files' names
// proposed, nothing written when they cancel, the written files shown, a failure said.
// The save dialog, the writer and the PDF viewer are stand-ins that record what they were
// asked; one test writes real files.
#include "ui/windows/class_set_dialog.h"

#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "engine/tasks/variant_order.h"
#include "exercises/exercises.h"
#include "exercises/compiled_tasks.h"
#include "ui/windows/application.h"
#include "ui/windows/main_window.h"
#include "ui/windows/selection_window.h"
#include "ui/windows/window_names.h"
#include "extra_tasks.h"
#include "window_probe.h"

using namespace drill;
using namespace drill::test;

Q_DECLARE_METATYPE(drill::TClassSetContents)
Q_DECLARE_METATYPE(drill::TClassSetChoice)

namespace {

struct TAsked {
    QString Caption;
    QString Suggested;
};

// Stand-ins that answer each save dialog with the next of `answers` (none left: cancelled)
// and write nothing unless told.
struct TStandIns {
    QStringList Answers;
    std::vector<TAsked> Asked;
    std::vector<TClassSetRequest> Written;
    const TTaskCatalogue* WrittenFrom = nullptr;
    QStringList Shown;
    TClassSetOutcome Outcome{};
    // Called between the writer's two pages: a test may press "Zrušit" there.
    std::function<void()> BetweenPages;

    TClassSetActions actions() {
        return {[this](QWidget*, const QString& caption, const QString& suggested) {
                    Asked.push_back({caption, suggested});
                    return Answers.isEmpty() ? QString() : Answers.takeFirst();
                },
                [this](const TTaskCatalogue& tasks, const TClassSetRequest& request,
                       const TClassSetProgress& progress) {
                    WrittenFrom = &tasks;
                    if (!progress(0, 2))
                        return TClassSetOutcome{TClassSetOutcome::TKind::Cancelled, {}};
                    if (BetweenPages) BetweenPages();
                    if (!progress(1, 2))
                        return TClassSetOutcome{TClassSetOutcome::TKind::Cancelled, {}};
                    Written.push_back(request);
                    return Outcome;
                },
                [this](const QString& path) { Shown << path; }};
    }
};

QRadioButton* ContentsChoice(QWidget& dialog, TClassSetContents contents) {
    const char* names[] = {"sheetsChoice", "keyChoice", "bothChoice", "oneFileChoice"};
    return Child<QRadioButton>(dialog, names[static_cast<int>(contents)]);
}

}  // namespace

class TClassSetDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> Folder;
    TStandIns StandIns;
    std::unique_ptr<TClassSetDialog> Dialog;

    TClassSetDialog& Open(const TClassSetChoice& last, const TTaskCatalogue& tasks = CompiledTasks()) {
        Dialog = std::make_unique<TClassSetDialog>(tasks, last, StandIns.actions());
        Dialog->show();
        if (!QTest::qWaitForWindowExposed(Dialog.get())) qFatal("the dialog never showed");
        return *Dialog;
    }
    TClassSetChoice InFolder() const {
        TClassSetChoice choice;
        choice.Folder = Folder->path();
        return choice;
    }

private slots:
    void init() {
        Folder = std::make_unique<QTemporaryDir>();
        StandIns = {};
    }
    void cleanup() { Dialog.reset(); }

    // The first time: all six tasks, variants 1 to 30, the students' sheets.
    void firstChoiceIsTheWholeCourseForAClass() {
        TClassSetDialog& dialog = Open({});
        for (int task = 1; task <= kExerciseCount; ++task)
            QVERIFY(
                Child<QCheckBox>(dialog, IndexedName("taskBox", std::size_t(task)))->isChecked());
        QCOMPARE(Child<QSpinBox>(dialog, "firstVariant")->value(), 1);
        QCOMPARE(Child<QSpinBox>(dialog, "lastVariant")->value(), 30);
        QVERIFY(ContentsChoice(dialog, TClassSetContents::Sheets)->isChecked());
        QVERIFY(Child<QPushButton>(dialog, "createButton")->isEnabled());
        QVERIFY(!Child<QLabel>(dialog, "classSetProblem")->isVisible());
        QVERIFY(dialog.choice() == TClassSetChoice{});
    }

    // The note says how many variants a class can have without two alike: the smallest pool
    // of the tasks ticked.
    void noteNamesTheVariantsAllDifferent() {
        TClassSetDialog& dialog = Open({});
        const auto note = [&] { return Child<QLabel>(dialog, "variantsNote")->text(); };
        int smallest = PoolSize(1);
        for (int task = 2; task <= kExerciseCount; ++task)
            smallest = std::min(smallest, PoolSize(task));
        QVERIFY2(note().startsWith(QStringLiteral("Varianty 1 až %1 ").arg(smallest)),
                 qPrintable(note()));
        for (int task = 1; task <= kExerciseCount; ++task)
            Child<QCheckBox>(dialog, IndexedName("taskBox", std::size_t(task)))
                ->setChecked(task == 2);
        QVERIFY2(note().startsWith(
                     QStringLiteral("Varianty 1 až %1 ").arg(std::min(PoolSize(2), kLastVariant))),
                 qPrintable(note()));
    }

    // A teacher's own tasks follow the course's in the same grid, in number order for the eye
    // and the keyboard alike, and the dialog still fits a small screen.
    void everyTaskOfTheCatalogueHasABox_data() {
        QTest::addColumn<QList<int>>("extra");
        QTest::newRow("three beyond the program's") << QList<int>{9, 10, 12};
        QTest::newRow("a catalogue of forty") << [] {
            QList<int> numbers;
            for (int task = 9; task <= 40; ++task) numbers << task;
            return numbers;
        }();
    }
    void everyTaskOfTheCatalogueHasABox() {
        QFETCH(QList<int>, extra);
        const TTaskCatalogue tasks = WithExtraTasks({extra.begin(), extra.end()});
        QList<int> numbers;
        for (const int task : CompiledTasks().Numbers()) numbers << task;
        numbers << extra;
        TClassSetDialog& dialog = Open({}, tasks);

        std::vector<QCheckBox*> boxes;
        for (const int task : numbers) {
            auto* box = Child<QCheckBox>(dialog, IndexedName("taskBox", std::size_t(task)));
            QCOMPARE(box->text(), QStringLiteral("Zadání %1").arg(task));
            QVERIFY(box->isVisible());
            // The course's six are ticked as the first time always was; another task waits
            // to be ticked.
            QCOMPARE(box->isChecked(), task <= 6);
            boxes.push_back(box);
        }
        QCOMPARE(dialog.findChildren<QCheckBox*>().size(), numbers.size());
        for (std::size_t i = 1; i < boxes.size(); ++i) {
            const QPoint before = boxes[i - 1]->mapTo(&dialog, QPoint());
            const QPoint now = boxes[i]->mapTo(&dialog, QPoint());
            QVERIFY2(now.y() > before.y() || (now.y() == before.y() && now.x() > before.x()),
                     qPrintable(boxes[i]->objectName()));
            QCOMPARE(boxes[i - 1]->nextInFocusChain(), boxes[i]);
        }
        const QSize smallScreen(1366, 768);
        QVERIFY2(dialog.frameGeometry().width() <= smallScreen.width() &&
                     dialog.frameGeometry().height() <= smallScreen.height(),
                 qPrintable(QStringLiteral("%1×%2")
                                .arg(dialog.frameGeometry().width())
                                .arg(dialog.frameGeometry().height())));
    }

    // A ticked task of the teacher's own is chosen, written from the dialog's catalogue and
    // counted in the note of the variants all different.
    void tickedExtraTaskIsWritten() {
        const TTaskCatalogue tasks = WithExtraTasks({9, 10, 12});
        StandIns.Answers = {Folder->filePath("zadání.pdf")};
        TClassSetChoice before = InFolder();
        before.Tasks = {9};
        TClassSetDialog& dialog = Open(before, tasks);
        QVERIFY(Child<QCheckBox>(dialog, "taskBox[9]")->isChecked());
        QVERIFY(!Child<QCheckBox>(dialog, "taskBox[1]")->isChecked());
        QVERIFY2(Child<QLabel>(dialog, "variantsNote")
                     ->text()
                     .startsWith(QStringLiteral("Varianty 1 až %1 ")
                                     .arg(std::min(PoolSize(1), kLastVariant))),
                 qPrintable(Child<QLabel>(dialog, "variantsNote")->text()));
        Child<QCheckBox>(dialog, "taskBox[12]")->setChecked(true);
        QSignalSpy chosen(&dialog, &TClassSetDialog::chosen);
        Click(dialog, "createButton");

        QCOMPARE(StandIns.Written.size(), std::size_t{1});
        QCOMPARE(StandIns.Written.front().Tasks, (std::vector<int>{9, 12}));
        QCOMPARE(StandIns.WrittenFrom, &tasks);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.front().front().value<TClassSetChoice>().Tasks, (std::vector<int>{9, 12}));
    }

    // What cannot be written is said, and the command waits until it can.
    void choiceThatCannotBeWrittenIsSaid_data() {
        QTest::addColumn<TClassSetChoice>("last");
        QTest::addColumn<QString>("problem");
        QTest::newRow("no task") << TClassSetChoice{{}, 1, 30, TClassSetContents::Sheets, {}}
                                 << "Zaškrtněte aspoň jedno zadání.";
        QTest::newRow("variants the wrong way round")
            << TClassSetChoice{{2}, 31, 30, TClassSetContents::Key, {}}
            << "První varianta nesmí mít větší číslo než poslední.";
    }
    void choiceThatCannotBeWrittenIsSaid() {
        QFETCH(TClassSetChoice, last);
        QFETCH(QString, problem);
        // A stored choice is sound; these are made in the dialog.
        TClassSetDialog& dialog = Open({});
        for (int task = 1; task <= kExerciseCount; ++task)
            Child<QCheckBox>(dialog, IndexedName("taskBox", std::size_t(task)))
                ->setChecked(std::find(last.Tasks.begin(), last.Tasks.end(), task) !=
                             last.Tasks.end());
        Child<QSpinBox>(dialog, "lastVariant")->setValue(last.LastVariant);
        Child<QSpinBox>(dialog, "firstVariant")->setValue(last.FirstVariant);
        auto* label = Child<QLabel>(dialog, "classSetProblem");
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), problem);
        auto* create = Child<QPushButton>(dialog, "createButton");
        QVERIFY(!create->isEnabled());
        QTest::keyClick(&dialog, Qt::Key_Return);
        QVERIFY(StandIns.Asked.empty());
        // Mended, the command is there again.
        Child<QCheckBox>(dialog, "taskBox[1]")->setChecked(true);
        Child<QSpinBox>(dialog, "firstVariant")->setValue(1);
        QVERIFY(create->isEnabled());
        QVERIFY(!label->isVisible());
    }

    // Each kind of class set asks for its files under names that say what they hold, in the
    // folder of the last ones, writes them and shows them.
    void filesAreNamedWrittenAndShown_data() {
        QTest::addColumn<TClassSetContents>("contents");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QStringList>("suggested");  // file names, in the order asked
        QTest::addColumn<bool>("sheets");
        QTest::addColumn<bool>("key");
        QTest::newRow("sheets") << TClassSetContents::Sheets << 1 << 30
                                << QStringList{"seriove-systemy-varianty-1-30.pdf"} << true
                                << false;
        QTest::newRow("key") << TClassSetContents::Key << 7 << 12
                             << QStringList{"seriove-systemy-varianty-7-12-reseni.pdf"} << false
                             << true;
        QTest::newRow("both") << TClassSetContents::Both << 1 << 30
                              << QStringList{"seriove-systemy-varianty-1-30.pdf",
                                             "seriove-systemy-varianty-1-30-reseni.pdf"}
                              << true << true;
        QTest::newRow("one file, one variant")
            << TClassSetContents::BothInOneFile << 17 << 17
            << QStringList{"seriove-systemy-varianta-17-zadani-a-reseni.pdf"} << true << true;
    }
    void filesAreNamedWrittenAndShown() {
        QFETCH(TClassSetContents, contents);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QStringList, suggested);
        QFETCH(bool, sheets);
        QFETCH(bool, key);
        const QString sheetsPath = Folder->filePath("zadání.pdf");
        const QString keyPath = Folder->filePath("řešení.pdf");
        if (contents == TClassSetContents::Key)
            StandIns.Answers = {keyPath};
        else
            StandIns.Answers = {sheetsPath, keyPath};
        TClassSetChoice before = InFolder();
        before.Tasks = {2, 5};
        before.FirstVariant = first;
        before.LastVariant = last;
        before.Contents = contents;
        TClassSetDialog& dialog = Open(before);
        QSignalSpy chosen(&dialog, &TClassSetDialog::chosen);
        Click(dialog, "createButton");

        QCOMPARE(StandIns.Asked.size(), static_cast<std::size_t>(suggested.size()));
        for (qsizetype i = 0; i < suggested.size(); ++i)
            QCOMPARE(StandIns.Asked[static_cast<std::size_t>(i)].Suggested,
                     Folder->filePath(suggested[i]));
        QCOMPARE(StandIns.Written.size(), std::size_t{1});
        const TClassSetRequest& request = StandIns.Written.front();
        QCOMPARE(request.Tasks, (std::vector<int>{2, 5}));
        QCOMPARE(request.FirstVariant, first);
        QCOMPARE(request.LastVariant, last);
        const bool oneFile = contents == TClassSetContents::BothInOneFile;
        QCOMPARE(QString::fromStdString(request.SheetsPath), sheets ? sheetsPath : QString());
        QCOMPARE(QString::fromStdString(request.KeyPath),
                 key ? (oneFile ? sheetsPath : keyPath) : QString());
        QStringList shown;
        if (sheets) shown << sheetsPath;
        if (key && !oneFile) shown << keyPath;
        QCOMPARE(StandIns.Shown, shown);
        QCOMPARE(chosen.size(), 1);
        QVERIFY(chosen.front().front().value<TClassSetChoice>() == before);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // A save dialog left without a name, or the bar's "Zrušit": nothing is written nor
    // shown, and the dialog stays for another try.
    void cancelledWritesNothing_data() {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("cancelBar");
        QTest::newRow("no name for the sheets") << QStringList{} << false;
        QTest::newRow("no name for the key") << QStringList{"zadani.pdf"} << false;
        QTest::newRow("Zrušit while writing") << QStringList{"zadani.pdf", "reseni.pdf"} << true;
    }
    void cancelledWritesNothing() {
        QFETCH(QStringList, answers);
        QFETCH(bool, cancelBar);
        StandIns.Answers = answers;
        if (cancelBar)
            StandIns.BetweenPages = [this] {
                auto* bar = Dialog->findChild<QProgressDialog*>("classSetProgress");
                QVERIFY(bar);
                bar->cancel();
            };
        TClassSetChoice both = InFolder();
        both.Contents = TClassSetContents::Both;
        TClassSetDialog& dialog = Open(both);
        Click(dialog, "createButton");
        QVERIFY(StandIns.Written.empty());
        QVERIFY(StandIns.Shown.isEmpty());
        QVERIFY(dialog.isVisible());
    }

    // A file that could not be written is said in the writer's words; the dialog stays.
    void failureIsSaid() {
        StandIns.Answers = {Folder->filePath("zadani.pdf")};
        StandIns.Outcome = {TClassSetOutcome::TKind::Failed,
                            QStringLiteral("Soubor se nepodařilo zapsat.")};
        TClassSetDialog& dialog = Open(InFolder());
        QString said;
        // The message box runs an event loop of its own: looked for until it is there.
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    said = box->text();
                    box->accept();
                    answer.stop();
                }
        });
        answer.start(10);
        Click(dialog, "createButton");
        QCOMPARE(said, "Soubor se nepodařilo zapsat.");
        QVERIFY(StandIns.Shown.isEmpty());
        QVERIFY(dialog.isVisible());
    }

    // The dialog goes with the selection window, also while it writes: the writing stops at
    // its next page and leaves no file.
    void dialogGoesWithItsWindow_data() {
        QTest::addColumn<bool>("whileWriting");
        QTest::newRow("choosing") << false;
        QTest::newRow("writing") << true;
    }
    void dialogGoesWithItsWindow() {
        QFETCH(bool, whileWriting);
        auto program = CzechProgram();
        StandIns.Answers = {Folder->filePath("zadani.pdf")};
        if (whileWriting)
            StandIns.BetweenPages = [&program] { program->selectionWindow().close(); };
        program->setClassSetActions(StandIns.actions());
        program->start();
        Click(program->mainWindow(), "practiceButton");
        Click(program->selectionWindow(), "classSetButton");
        QVERIFY(program->classSetDialog());
        if (whileWriting)
            Click(*program->classSetDialog(), "createButton");
        else
            program->selectionWindow().close();
        QVERIFY(QTest::qWaitFor([&] { return !program->classSetDialog(); }));
        QCOMPARE(VisibleWindows(), QStringList{"mainWindow"});
        QVERIFY(StandIns.Written.empty());
        // And it opens again from the selection window.
        Click(program->mainWindow(), "practiceButton");
        Click(program->selectionWindow(), "classSetButton");
        QVERIFY(program->classSetDialog() && program->classSetDialog()->isVisible());
    }

    // From the selection window, with the real writer: the file is there, and the next
    // dialog, also after the program starts again, opens with the choice made.
    void programWritesAndKeepsTheChoice() {
        const QString record = Folder->filePath("practice.ini");
        const QString sheets = Folder->filePath("třída 3.B.pdf");
        QStringList shown;
        auto program = std::make_unique<TDrillProgram>(
            [] { return QLocale(QLocale::Czech, QLocale::Czechia); }, record);
        TClassSetActions actions = DesktopClassSetActions();
        actions.AskPath = [&](QWidget*, const QString&, const QString&) { return sheets; };
        actions.Show = [&](const QString& path) { shown << path; };
        program->setClassSetActions(actions);
        program->start();
        Click(program->mainWindow(), "practiceButton");
        Click(program->selectionWindow(), "classSetButton");
        TClassSetDialog* dialog = program->classSetDialog();
        QVERIFY(dialog && dialog->isVisible());
        for (int task : {1, 3, 4, 5, 6})
            Child<QCheckBox>(*dialog, IndexedName("taskBox", std::size_t(task)))->setChecked(false);
        Child<QSpinBox>(*dialog, "lastVariant")->setValue(3);
        Click(*dialog, "createButton");
        QVERIFY(QTest::qWaitFor([&] { return !program->classSetDialog(); }));
        QCOMPARE(shown, QStringList{sheets});
        QVERIFY(QFileInfo(sheets).size() > 0);

        program.reset();
        auto again = std::make_unique<TDrillProgram>(
            [] { return QLocale(QLocale::Czech, QLocale::Czechia); }, record);
        again->setClassSetActions(actions);
        again->start();
        Click(again->mainWindow(), "practiceButton");
        Click(again->selectionWindow(), "classSetButton");
        TClassSetChoice expected{{2}, 1, 3, TClassSetContents::Sheets, Folder->path()};
        QVERIFY(again->classSetDialog()->choice() == expected);
    }
};

QTEST_MAIN(TClassSetDialogTest)
#include "class_set_dialog_test.moc"
