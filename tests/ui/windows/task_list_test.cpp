// The selection window lists whatever tasks its program offers: the course's six where they
// have always been, a teacher's below them in a list that scrolls by bar, wheel and keys, and
// the task files that could not be read named under the tasks.
#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "extra_tasks.h"
#include "ui/windows/application.h"
#include "ui/windows/exercise_window.h"
#include "ui/windows/main_window.h"
#include "ui/windows/selection_window.h"
#include "window_probe.h"

using namespace drill;
using namespace drill::test;

namespace {

// Where the buttons start: the list stays above them.
constexpr int kButtonsTop = 432;
// The status column's right edge.
constexpr int kStatusRight = 664 + 136;

// The course's six with tasks 7 and 9 (task 1's file, three lines of text) and 8 (task 2's,
// five lines) as a teacher's. Loaded once: a file from outside is checked in every variant.
const TTaskCatalogue& NineTasks() {
    static const TTaskCatalogue tasks = [] {
        TTaskCatalogue nine = WithExtraTasks({7, 9}, 1, CourseTasks());
        nine.Add(CourseFileAs(2, 8));
        return nine;
    }();
    return tasks;
}

// A message as the loader gives it for a file it refused.
QString RefusedFileMessage() {
    auto loaded = TTaskFromFile::Load("number = 10\n", "ucitel/zadani-10.toml");
    return QString::fromStdString(std::get<TTaskFileError>(loaded).Describe());
}

// `widget`'s place in its window.
QRect InWindow(QWidget& widget) {
    return {widget.mapTo(widget.window(), QPoint(0, 0)), widget.size()};
}

}  // namespace

class TTaskListTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TDrillProgram> Program;

    TSelectionWindow& Selection() { return Program->selectionWindow(); }
    QScrollArea* List() { return Selection().findChild<QScrollArea*>("taskList"); }
    QWidget* Row(const char* part, int task) {
        return Child(Selection(), QStringLiteral("%1[%2]").arg(part).arg(task));
    }
    // The whole of task `task`'s text is inside the list's view.
    bool InView(int task) {
        QWidget* text = Row("taskText", task);
        const QRect shown(text->mapTo(List()->viewport(), QPoint(0, 0)), text->size());
        return List()->viewport()->rect().contains(shown);
    }
    void ShowSelection(QStringList skipped = {}) {
        Program = std::make_unique<TDrillProgram>(
            [] { return QLocale(QLocale::Czech, QLocale::Czechia); }, QString(), TRandomIndex(),
            NineTasks(), std::move(skipped));
        Program->start();
        Click(Program->mainWindow(), "practiceButton");
        QVERIFY(QTest::qWaitForWindowExposed(&Selection()));
    }

private slots:
    void cleanup() { Program.reset(); }

    // The course's six alone: rows in the window itself as always, nothing that scrolls, no
    // notice of files.
    void sixTasksAddNothing() {
        Program = std::make_unique<TDrillProgram>(
            [] { return QLocale(QLocale::Czech, QLocale::Czechia); }, QString(), TRandomIndex(),
            CourseTasks());
        Program->start();
        Click(Program->mainWindow(), "practiceButton");
        QVERIFY(!List());
        for (QScrollBar* bar : Selection().findChildren<QScrollBar*>())
            QVERIFY(!bar->isVisibleTo(&Selection()));
        QVERIFY(!Selection().findChild<QLabel*>("skippedTaskFiles"));
        for (int task = 1; task <= 6; ++task)
            QCOMPARE(Row("taskChoice", task)->parentWidget(), &Selection());
    }

    // Each row in window coordinates, the list scrolled to its top: the six where they always
    // are, the others following at the six's gap of 7 px, 12 px a line and 13 px more.
    void rowsStandInNumberOrder_data() {
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("choiceY");
        QTest::addColumn<int>("height");
        QTest::newRow("1") << 1 << 56 << 56 << 49;
        QTest::newRow("2") << 2 << 112 << 120 << 73;
        QTest::newRow("3") << 3 << 192 << 192 << 49;
        QTest::newRow("4") << 4 << 248 << 248 << 49;
        QTest::newRow("5") << 5 << 304 << 304 << 49;
        QTest::newRow("6") << 6 << 360 << 360 << 49;
        QTest::newRow("7, three lines") << 7 << 416 << 416 << 49;
        QTest::newRow("8, five lines") << 8 << 472 << 472 << 73;
        QTest::newRow("9") << 9 << 552 << 552 << 49;
    }
    void rowsStandInNumberOrder() {
        QFETCH(int, task);
        QFETCH(int, y);
        QFETCH(int, choiceY);
        QFETCH(int, height);
        ShowSelection();
        QCOMPARE(List()->verticalScrollBar()->value(), 0);
        QCOMPARE(InWindow(*Row("taskChoice", task)), QRect(16, choiceY, 17, 17));
        QCOMPARE(InWindow(*Row("taskText", task)), QRect(40, y, 609, height));
        QCOMPARE(InWindow(*Row("taskStatus", task)).topLeft(), QPoint(664, y));
        QCOMPARE(Row("taskChoice", task)->accessibleName(), QStringLiteral("Zadání %1").arg(task));
        QStringList lines;
        for (const std::string& line : NineTasks().Find(task)->Course().SelectionText)
            lines << QString::fromStdString(line);
        QCOMPARE(static_cast<QPlainTextEdit*>(Row("taskText", task))->toPlainText(),
                 lines.join(QLatin1Char('\n')));
    }

    // The list ends above the buttons, its bar right of the status column, and the wheel
    // over a task's text moves it.
    void listScrollsAboveTheButtons() {
        ShowSelection();
        QScrollArea* list = List();
        QVERIFY(list);
        QVERIFY(InWindow(*list).bottom() < kButtonsTop);
        QScrollBar* bar = list->verticalScrollBar();
        QVERIFY(bar->isVisible());
        QVERIFY(bar->maximum() > 0);
        QVERIFY(InWindow(*bar).left() >= kStatusRight);
        QVERIFY(Selection().rect().contains(InWindow(*bar)));

        QWidget* text = static_cast<QPlainTextEdit*>(Row("taskText", 3))->viewport();
        const QPointF at(10, 10);
        QWheelEvent down(at, text->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(text, &down);
        QVERIFY(bar->value() > 0);
    }

    // A keyboard user reaches every task by the arrow keys, each brought into view, gets back
    // up the same way and out by Tab; Enter opens the task reached.
    void arrowKeysReachEveryTask() {
        ShowSelection();
        auto* first = static_cast<QRadioButton*>(Row("taskChoice", 1));
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Space);
        QVERIFY(first->isChecked());
        for (int task = 2; task <= 9; ++task) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), Row("taskChoice", task));
            QVERIFY2(InView(task), qPrintable(QStringLiteral("task %1").arg(task)));
        }
        QVERIFY(static_cast<QRadioButton*>(Row("taskChoice", 9))->isChecked());
        QCOMPARE(Selection().chosenTask(), 9);
        for (int task = 8; task >= 1; --task) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), first);
        QVERIFY(InView(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("openTaskButton"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), first);

        for (int task = 2; task <= 9; ++task) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        TExerciseWindow& window = Program->exerciseWindow(9);
        QVERIFY(window.isVisible());
        QVERIFY(!Selection().isVisible());
        QCOMPARE(window.exercise().Number, 9);
    }

    // A teacher's task solved shows its record beside it, as the course's do.
    void recordShowsBesideATeachersTask() {
        ShowSelection();
        Click(Selection(), "taskChoice[9]");
        Click(Selection(), "openTaskButton");
        TExerciseWindow& window = Program->exerciseWindow(9);
        for (std::size_t r = 0; r < window.exercise().RowCount(); ++r) {
            const TChoiceRow& row = window.exercise().Row(r);
            ClickBoxes(window, {row.Cells[row.Correct].Box});
        }
        Click(window, "checkButton");
        Click(window, "backToSelectionButton");
        auto* status = static_cast<QLabel*>(Row("taskStatus", 9));
        QCOMPARE(status->text(), QStringLiteral("vyřešeno 1×, napoprvé"));
        QVERIFY(status->isVisibleTo(&Selection()));
        QCOMPARE(static_cast<QLabel*>(Row("taskStatus", 7))->text(), QString());
    }

    // The files that could not be read are named under the last task, for the eye and the
    // screen reader, covering no control, and reached with the last task.
    void skippedFilesAreNamed() {
        const QString message = RefusedFileMessage();
        QVERIFY(message.startsWith(QStringLiteral("ucitel/zadani-10.toml:")));
        ShowSelection({message, QStringLiteral("ucitel/zadani-11.toml:1:1: prázdný soubor")});
        auto* notice = Child<QLabel>(Selection(), "skippedTaskFiles");
        const QString expected =
            QStringLiteral("Některé soubory se zadáním se nepodařilo načíst:\n") + message +
            QStringLiteral("\nucitel/zadani-11.toml:1:1: prázdný soubor");
        QCOMPARE(notice->text(), expected);
        QCOMPARE(notice->accessibleDescription(), expected);
        QVERIFY(notice->isVisibleTo(&Selection()));
        QCOMPARE(notice->palette().color(QPalette::WindowText), QColor(255, 255, 0));

        const QRect place = InWindow(*notice);
        QVERIFY(place.top() > InWindow(*Row("taskText", 9)).bottom());
        for (QWidget* control : Selection().findChildren<QWidget*>()) {
            if (control == notice || control->isAncestorOf(notice) || notice->isAncestorOf(control))
                continue;
            if (!control->isVisibleTo(&Selection()) || control->focusPolicy() == Qt::NoFocus)
                continue;
            QVERIFY2(!InWindow(*control).intersects(place), qPrintable(control->objectName()));
        }
        Row("taskChoice", 9)->setFocus();
        const QRect shown(notice->mapTo(List()->viewport(), QPoint(0, 0)), notice->size());
        QVERIFY(List()->viewport()->rect().contains(shown));
    }

    // On the small screens every course window fits whole, so does the longer list's window.
    void windowFitsTheScreen() {
        ShowSelection({RefusedFileMessage()});
        const QRect room = Selection().screen()->availableGeometry();
        QVERIFY(room.contains(Selection().frameGeometry()));
    }
};

QTEST_MAIN(TTaskListTest)
#include "task_list_test.moc"
