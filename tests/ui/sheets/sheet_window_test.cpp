// A variant reads the same on its sheet as in its exercise window: the sheet's paragraphs,
// laid out line by line, hold exactly the words of the window's task text.
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include "exercises/exercises.h"
#include "ui/sheets/sheet_context.h"
#include "ui/sheets/sheet_page.h"
#include "ui/sheets/task_block.h"
#include "ui/windows/exercise_layout.h"
#include "ui/windows/exercise_window.h"
#include "window_probe.h"

using namespace drill;
using namespace drill::test;

class TSheetWindowTest : public QObject {
    Q_OBJECT

private slots:
    void sheetReadsAsTheWindow_data() {
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("variant");
        for (int task = 1; task <= kExerciseCount; ++task)
            for (const int variant : {kFirstVariant, 17, 4711, kLastVariant})
                QTest::addRow("task %d, variant %d", task, variant) << task << variant;
    }
    void sheetReadsAsTheWindow() {
        QFETCH(int, task);
        QFETCH(int, variant);
        TExerciseWindow window(MakeVariant(task, variant), ExerciseLayout(task),
                               [] { return kSheetNumbers; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString shown = Child<QPlainTextEdit>(window, "taskText")->toPlainText();

        QTemporaryDir dir;
        QPdfWriter device(dir.filePath(QStringLiteral("probe.pdf")));
        device.setResolution(kSheetResolution);
        TSheetContext context(device);
        QStringList laidOut;
        for (const QString& paragraph : TaskParagraphs(window.exercise()))
            laidOut << context.paragraph(paragraph, TSheetFace::Regular, kTextPoints, TextWidth())
                           .lineTexts();
        // Line breaks and non-breaking spaces are each layout's own, and on paper the
        // multiplication dot brings its own room ("5·10⁻⁸"); the words are the task's.
        QCOMPARE(laidOut.join(' ').simplified(),
                 shown.simplified().replace(QStringLiteral(" · "), QStringLiteral("·")));
        QVERIFY(laidOut.size() > 1);
    }
};

QTEST_MAIN(TSheetWindowTest)
#include "sheet_window_test.moc"
