// What a learner reads must stand out from what is directly behind it, measured as WCAG does
// (relative luminance) on the pixels the windows draw: the marks and the task texts at least
// 4.5:1, as text; the keyboard focus frame at least 3:1 against the teal around it and against
// the same pixels unfocused, as a focus indicator.
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <map>
#include <memory>

#include "exercises/compiled_tasks.h"
#include "ui/look/look.h"
#include "ui/windows/selection_window.h"
#include "window_probe.h"

using namespace drill;
using namespace drill::test;

namespace {

double Luminance(QRgb colour) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) +
           0.0722 * channel(qBlue(colour));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The window as drawn, one pixel per logical pixel.
QImage Drawn(QWidget& window) {
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The text in `area` of `image` against what stands behind it: the area's commonest colour is
// the background, and the text's core is the pixel furthest from it (the edges of letters are
// blended into the background and read as part of the letter).
double TextContrast(const QImage& image, QRect area) {
    area &= image.rect();
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
    QRgb background = counts.begin()->first;
    for (const auto& [colour, count] : counts)
        if (count > counts[background]) background = colour;
    double best = 1;
    for (const auto& [colour, count] : counts) best = std::max(best, Contrast(colour, background));
    return best;
}

QRect InWindow(QWidget& window, QWidget& control) {
    return QRect(control.mapTo(&window, QPoint(0, 0)), control.size());
}

}  // namespace

class TContrastTest : public QObject {
    Q_OBJECT

private slots:
    // Each mark of every task, shown by a check with the first row wrong and the rest right.
    void marksReadOnWhatIsBehindThem_data() {
        QTest::addColumn<int>("task");
        for (const int task : CompiledTasks().Numbers()) QTest::addRow("task %d", task) << task;
    }
    void marksReadOnWhatIsBehindThem() {
        QFETCH(int, task);
        auto window = OpenExercise(task);
        const TExercise& exercise = window->exercise();
        for (std::size_t r = 1; r < exercise.RowCount(); ++r)
            ClickBoxes(*window, {exercise.Row(r).Cells[exercise.Row(r).Correct].Box});
        Click(*window, "checkButton");
        const QImage image = Drawn(*window);
        for (std::size_t r = 0; r < exercise.RowCount(); ++r) {
            const char* part = r == 0 ? "negativeMark" : "positiveMark";
            auto* mark = Child<QLabel>(*window, RowPartName(exercise, r, part));
            QVERIFY(mark->isVisible());
            const double contrast = TextContrast(image, InWindow(*window, *mark));
            QVERIFY2(
                contrast >= 4.5,
                qPrintable(
                    QStringLiteral("%1: %2:1").arg(mark->objectName()).arg(contrast, 0, 'f', 2)));
        }
    }

    void taskTextsReadOnTheirBoxes_data() {
        QTest::addColumn<int>("task");  // 0: the selection window's texts
        QTest::newRow("selection") << 0;
        for (const int task : CompiledTasks().Numbers()) QTest::addRow("task %d", task) << task;
    }
    void taskTextsReadOnTheirBoxes() {
        QFETCH(int, task);
        std::unique_ptr<QWidget> window;
        if (task > 0) {
            window = OpenExercise(task);
        } else {
            window = std::make_unique<TSelectionWindow>();
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        }
        const auto texts = window->findChildren<QPlainTextEdit*>();
        QVERIFY(!texts.isEmpty());
        for (QPlainTextEdit* text : texts) {
            // Each text as its box draws it, whether or not a list has it in view now.
            const QImage image = Drawn(*text->viewport());
            const double contrast = TextContrast(image, image.rect());
            QVERIFY2(
                contrast >= 4.5,
                qPrintable(
                    QStringLiteral("%1: %2:1").arg(text->objectName()).arg(contrast, 0, 'f', 2)));
        }
    }

    // The frame's two pixels on the control's left edge at mid-height: each against the teal a
    // pixel outside it, and against the same pixels while the control has no focus, where one
    // of them may lie on a dark border the control draws anyway but the other must change.
    void focusFrameStandsOut_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::newRow("box") << "exercise" << BoxName(MakeExercise(1), 1);
        QTest::newRow("check button") << "exercise"
                                      << "checkButton";
        QTest::newRow("back button") << "exercise"
                                     << "backToMainButton";
        QTest::newRow("radio button") << "selection"
                                      << "taskChoice[2]";
        QTest::newRow("shuffle box") << "selection"
                                     << "shuffleBox";
    }
    void focusFrameStandsOut() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        std::unique_ptr<QWidget> shown;
        if (window == "exercise") {
            shown = OpenExercise(1);
        } else {
            shown = std::make_unique<TSelectionWindow>();
            shown->show();
        }
        shown->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown.get()));
        QWidget* focused = Child(*shown, control);
        const QRect place = InWindow(*shown, *focused);
        const int y = place.center().y();
        const QPoint outside(place.left() - 1, y);

        focused->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(focused->hasFocus());
        const QImage withFocus = Drawn(*shown);
        focused->clearFocus();
        QTRY_VERIFY(!focused->hasFocus());
        const QImage without = Drawn(*shown);

        double change = 1;
        for (int x = place.left(); x < place.left() + kFocusFrameWidth; ++x) {
            const QRgb frame = withFocus.pixel(x, y);
            const double ground = Contrast(frame, withFocus.pixel(outside));
            QVERIFY2(
                ground >= 3,
                qPrintable(
                    QStringLiteral("x %1 against the teal: %2:1").arg(x).arg(ground, 0, 'f', 2)));
            change = std::max(change, Contrast(frame, without.pixel(x, y)));
        }
        QVERIFY2(change >= 3,
                 qPrintable(
                     QStringLiteral("against the control unfocused: %1:1").arg(change, 0, 'f', 2)));
    }
};

QTEST_MAIN(TContrastTest)
#include "contrast_test.moc"
