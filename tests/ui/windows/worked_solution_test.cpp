// The worked solution window as a learner sees it: both formula columns at one type size, text
// as large as the exercise window's, and the block diagram and graphs of each task, named and
// described for a screen reader, with the marked point drawn where the plot says it is.
#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <memory>
#include <utility>

#include "engine/figure_words.h"
#include "engine/glossary.h"
#include "exercises/compiled_tasks.h"
#include "exercises/exercises.h"
#include "ui/formulas/composed_tex.h"
#include "ui/formulas/formula_view.h"
#include "ui/formulas/type_sizes.h"
#include "ui/widgets/block_diagram_view.h"
#include "ui/widgets/figure_painting.h"
#include "ui/widgets/graph_view.h"
#include "ui/windows/exercise_window.h"
#include "ui/windows/layout_grid.h"
#include "ui/windows/worked_solution_window.h"
#include "window_probe.h"

using namespace drill;
using namespace drill::test;

namespace {

// The marked point's centre may lie this far from where the plot puts it (pixels).
constexpr qreal kPointTolerance = 1.5;

// The centre of the pixels of exactly `colour`, in logical pixels; none if there are none.
std::optional<QPointF> Centre(const QImage& image, QRgb colour) {
    QPointF sum;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & RGB_MASK) == (colour & RGB_MASK)) {
                sum += QPointF(x + 0.5, y + 0.5);
                ++count;
            }
    if (count == 0) return std::nullopt;
    return sum / count / image.devicePixelRatio();
}

// Where a widget puts ink of its own, drawn alone on a transparent ground, in its pixels.
QRect Inked(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) >= 64) ink |= QRect(x, y, 1, 1);
    return ink;
}

}  // namespace

class TWorkedSolutionTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TExerciseWindow> Window;
    QWidget* Solution = nullptr;

    void Open(int task) {
        const TExercise exercise = MakeExercise(task);
        Window = std::make_unique<TExerciseWindow>(exercise, WindowLayout(exercise),
                                                   [] { return TNumberFormat{","}; });
        Window->show();
        Solution = Window->openWorkedSolution();
        QVERIFY(QTest::qWaitForWindowExposed(Solution));
    }

    static void AddTasks() {
        QTest::addColumn<int>("task");
        for (const int task : CompiledTasks().Numbers()) QTest::addRow("task %d", task) << task;
    }

private slots:
    // A variant's step too long for its column goes on two lines, broken before its last
    // "=", and is still one formula to a screen reader; the course's steps stay on one.
    void longStepGoesOnTwoLines() {
        for (const int task : CompiledTasks().Numbers()) {
            TWorkedSolutionWindow course(MakeExercise(task), TNumberFormat{","});
            for (const TFormulaView* formula : course.findChildren<TFormulaView*>())
                QCOMPARE(formula->lineCount(), 1);
        }
        const TExercise variant = MakeVariant(2, 442);
        TWorkedSolutionWindow solution(variant, TNumberFormat{","});
        auto* step = Child<TFormulaView>(solution, "step[1].worked");
        QCOMPARE(step->lineCount(), 2);
        QCOMPARE(step->tex(), variant.StepRows[0].Worked.Tex);
        QVERIFY(step->accessibleName().endsWith(QStringLiteral("za hodinu")));
        const TFormulaView whole(step->tex(), kWorkedTypeSize, nullptr);
        QVERIFY(step->width() < whole.width());
        QVERIFY(step->height() > whole.height());
    }

    void cleanup() {
        Window.reset();
        Solution = nullptr;
    }

    // Leaving the task (here by closing its window, which brings the main window) takes its
    // worked solution along: a window of its own, it would otherwise stay on screen alone.
    void leavingTheTaskClosesItsWorkedSolution() {
        Open(1);
        QPointer<QWidget> solution = Solution;
        Window->hide();
        QVERIFY(!solution || !solution->isVisible());
    }

    // The general formula and the one with the numbers put in are set alike, row by row: both
    // composed from their TeX at the worked solution's type size, not at the catalogue's boxed
    // pictures' size, which may be shrunk into a box. Each stands in the whole pixels around
    // its ink: drawn, not blank, not cut off and not adrift in its box (a formula ending in an
    // exponent keeps TeX's little space after a script).
    void bothFormulaColumnsHaveOneTypeSize_data() { AddTasks(); }
    void bothFormulaColumnsHaveOneTypeSize() {
        QFETCH(int, task);
        Open(task);
        const TExercise& exercise = Window->exercise();
        // The given values' letters are composed too, at the symbols' size.
        qsizetype steps = 0;
        for (const TFormulaView* formula : Solution->findChildren<TFormulaView*>())
            steps += formula->objectName().startsWith(QStringLiteral("step["));
        QCOMPARE(steps, 2 * qsizetype(exercise.StepRows.size()));
        for (std::size_t s = 0; s < exercise.StepRows.size(); ++s) {
            const TChoiceRow& row = exercise.StepRows[s];
            const TSymbol& general = row.Cells[row.Correct].Symbol;
            // The course's glossary knows its own formulas; a later task's may be its own,
            // spoken as its TeX reads.
            if (task <= kExerciseCount) QVERIFY(FindTerm(general.Tex));
            const QString number = QString::number(s + 1);
            const QList<std::pair<QString, std::string>> expected{
                {"step[" + number + "].formula", general.Tex},
                {"step[" + number + "].worked", row.Worked.Tex}};
            for (const auto& [name, tex] : expected) {
                auto* formula = qobject_cast<TFormulaView*>(Child(*Solution, name));
                QVERIFY2(formula, qPrintable(name + " is no typeset formula"));
                QCOMPARE(formula->tex(), tex);
                QCOMPARE(formula->size(), FormulaPixels(ComposedTex(tex, kWorkedTypeSize)));
                const QRect ink = Inked(*formula);
                QVERIFY2(!ink.isEmpty(), qPrintable(name + " is blank"));
                const QRect box = formula->rect();
                QVERIFY2(ink.left() <= 1 && ink.right() >= box.right() - 4 && ink.top() <= 2 &&
                             ink.bottom() >= box.bottom() - 3,
                         qPrintable(QStringLiteral("%1: ink %2,%3 %4x%5 in %6x%7")
                                        .arg(name)
                                        .arg(ink.x())
                                        .arg(ink.y())
                                        .arg(ink.width())
                                        .arg(ink.height())
                                        .arg(box.width())
                                        .arg(box.height())));
            }
        }
    }

    void textIsAsLargeAsTheExerciseWindows_data() { AddTasks(); }
    void textIsAsLargeAsTheExerciseWindows() {
        QFETCH(int, task);
        Open(task);
        const int taskText = Child<QPlainTextEdit>(*Window, "taskText")->font().pixelSize();
        // A symbol's index is a subscript, smaller as in every formula.
        for (QLabel* label : Solution->findChildren<QLabel*>())
            QVERIFY2(
                label->font().pixelSize() >= taskText || label->objectName().endsWith(".index"),
                qPrintable(QStringLiteral("%1: %2 px")
                               .arg(label->objectName())
                               .arg(label->font().pixelSize())));
    }

    // Every value, of a step or a result, starts at one left edge.
    void valuesStandInOneColumn_data() { AddTasks(); }
    void valuesStandInOneColumn() {
        QFETCH(int, task);
        Open(task);
        QList<int> lefts;
        for (QLabel* label : Solution->findChildren<QLabel*>())
            if (label->objectName().endsWith(".value") ||
                label->objectName().startsWith("resultValue"))
                lefts << label->mapTo(Solution, QPoint(0, 0)).x();
        QVERIFY(lefts.size() > 1);
        for (int left : lefts) QCOMPARE(left, lefts.first());
    }

    void figuresAreNamedAndDescribed_data() {
        QTest::addColumn<int>("task");
        QTest::addColumn<QStringList>("names");
        // Each description holds these texts, as the figure and the results write them.
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("task 1") << 1 << QStringList{"Blokové schéma systému"}
                                << QStringList{"10 stejných prvků", "R nula rovno 0,9895",
                                               "R s rovno 0,9"};
        QTest::newRow("task 2") << 2
                                << QStringList{"Blokové schéma systému",
                                               "Graf spolehlivosti systému R s od t"}
                                << QStringList{"30 obvodů typu TS1", "100 obvodů typu TS2",
                                               "1000 hodin", "0,9608"};
        QTest::newRow("task 3") << 3 << QStringList{"Graf hustoty pravděpodobnosti poruch f od t"}
                                << QStringList{"čas T s", "0,0001818"};
        QTest::newRow("task 4") << 4 << QStringList{"Graf spolehlivosti R od t"}
                                << QStringList{"10\u00A0205,50 hodiny", "0,96",
                                               "250\u00A0000 hodin", "začíná na 0,90"};
        QTest::newRow("task 5") << 5 << QStringList{"Graf spolehlivosti R od t"}
                                << QStringList{"T alfa rovno 500 hodin", "alfa rovno 0,8",
                                               "T s rovno 2240,71 hodiny"};
        QTest::newRow("task 6") << 6
                                << QStringList{"Graf spolehlivosti R od t",
                                               "Graf hustoty pravděpodobnosti poruch f od t"}
                                << QStringList{"500 hodin", "T s rovno 4000 hodin"};
        QTest::newRow("task 7") << 7
                                << QStringList{"Blokové schéma systému",
                                               "Graf spolehlivosti systému R s od t"}
                                << QStringList{"20 stejných prvků",
                                               "5 krát 10 na minus šestou za hodinu",
                                               "R s v čase 1000 hodin rovno 0,9048"};
        QTest::newRow("task 8") << 8
                                << QStringList{"Blokové schéma systému",
                                               "Graf spolehlivosti systému R s od t"}
                                << QStringList{"10 stejných prvků", "0,0000051293 za hodinu",
                                               "1000 hodin rovno 0,95"};
    }
    void figuresAreNamedAndDescribed() {
        QFETCH(int, task);
        QFETCH(QStringList, names);
        QFETCH(QStringList, numbers);
        Open(task);
        QStringList shown;
        QString spoken;
        for (QWidget* figure : Solution->findChildren<QWidget*>()) {
            if (!qobject_cast<TGraphView*>(figure) && !qobject_cast<TBlockDiagramView*>(figure))
                continue;
            QVERIFY(figure->isVisible());
            QCOMPARE(QAccessible::queryAccessibleInterface(figure)->role(), QAccessible::Graphic);
            shown << figure->accessibleName();
            const QString description = figure->accessibleDescription();
            QVERIFY2(!description.isEmpty(), qPrintable(figure->accessibleName()));
            for (const QString notation : {"_", "^", "[", "]", "(t)"}) {
                QVERIFY2(!description.contains(notation), qPrintable(description));
                QVERIFY2(!figure->accessibleName().contains(notation),
                         qPrintable(figure->accessibleName()));
            }
            spoken += description + QLatin1Char('\n');
        }
        QCOMPARE(shown, names);
        for (const QString& number : numbers)
            QVERIFY2(spoken.contains(number), qPrintable(number + " not in " + spoken));
    }

    // Found in the drawn image at scale 1 and 2: the one shape in the point's colour stands where
    // the plot puts the point, inside the plot.
    void markedPointIsDrawnInsideThePlot_data() {
        QTest::addColumn<int>("task");
        QTest::addColumn<qreal>("scale");
        for (const int task : CompiledTasks().Numbers()) {
            // Task 1 draws its block diagram alone.
            if (task == 1) continue;
            for (const qreal scale : {1.0, 2.0})
                QTest::addRow("task %d at %g", task, scale) << task << scale;
        }
    }
    void markedPointIsDrawnInsideThePlot() {
        QFETCH(int, task);
        QFETCH(qreal, scale);
        Open(task);
        const QList<TGraphView*> graphs = Solution->findChildren<TGraphView*>();
        QVERIFY(!graphs.isEmpty());
        for (TGraphView* graph : graphs) {
            QImage image(graph->size() * scale, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(scale);
            image.fill(QColor(kWindowTeal));
            graph->render(&image, {}, {}, QWidget::DrawChildren);
            const std::optional<QPointF> centre = Centre(image, kFigurePoint);
            QVERIFY2(centre, qPrintable(graph->accessibleName() + ": no marked point"));
            QVERIFY2(graph->plotArea().contains(*centre),
                     qPrintable(graph->accessibleName() + ": point outside the plot"));
            const QPointF offset = *centre - graph->markedPoint();
            QVERIFY2(offset.manhattanLength() <= kPointTolerance,
                     qPrintable(QStringLiteral("%1: drawn %2 px from its place")
                                    .arg(graph->accessibleName())
                                    .arg(offset.manhattanLength())));
        }
    }
};

QTEST_MAIN(TWorkedSolutionTest)
#include "worked_solution_test.moc"
