// What the desktop sees of the program: every window carries the program's icon.
#include <QtTest>
#include <memory>

#include "exercises/exercises.h"
#include "ui/pictures/program_icon.h"
#include "ui/windows/application.h"
#include "ui/windows/desktop_identity.h"

using namespace drill;

class TDesktopIdentityTest : public QObject {
    Q_OBJECT
private slots:
    void everyWindowShowsTheProgramIcon() {
        PresentToDesktop();
        TDrillProgram program;
        program.start();
        // Every window, made if it is made on demand.
        for (int task = 1; task <= kExerciseCount; ++task) program.exerciseWindow(task);
        program.selectionWindow();

        const QImage expected = RenderProgramIcon(48).convertToFormat(QImage::Format_ARGB32);
        const QWidgetList windows = QApplication::topLevelWidgets();
        QVERIFY(windows.size() >= 2 + kExerciseCount);
        for (const QWidget* window : windows) {
            const QImage icon = window->windowIcon().pixmap(48, 48).toImage();
            QVERIFY2(icon.convertToFormat(QImage::Format_ARGB32) == expected,
                     qPrintable(window->objectName()));
        }
    }
};

QTEST_MAIN(TDesktopIdentityTest)
#include "desktop_identity_test.moc"
