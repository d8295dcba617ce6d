// The program's tasks after the course's six, whose windows are laid out on the grid, solved by
// keyboard as a learner solves them: with the course's numbers, whose results the program
// shows, and with new numbers, whose results are typed; then the worked solution with its
// figures and every formula composed.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <string>

#include "exercises/compiled_tasks.h"
#include "ui/formulas/composed_tex.h"
#include "ui/formulas/formula_view.h"
#include "ui/formulas/type_sizes.h"
#include "ui/windows/application.h"
#include "ui/windows/exercise_window.h"
#include "ui/windows/main_window.h"
#include "ui/windows/selection_window.h"
#include "window_probe.h"

using namespace drill;
using namespace drill::test;

namespace {

void Press(QWidget* widget, Qt::Key key = Qt::Key_Space) {
    QVERIFY(widget);
    widget->setFocus();
    QTest::keyClick(widget, key);
}

// A shown result as its digits and separator alone, without the spaces grouping thousands.
QString Bare(QString text) {
    return text.remove(QChar(0xA0)).remove(QChar(0x202F)).remove(QLatin1Char(' '));
}

}  // namespace

class TGridTasksTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TDrillProgram> Program;

    // Opens `task` from the selection window by keyboard, with `variant`'s numbers (0: the
    // course's).
    TExerciseWindow* OpenFromSelection(int task, int variant) {
        Click(Program->mainWindow(), "practiceButton");
        TSelectionWindow& selection = Program->selectionWindow();
        if (!QTest::qWaitForWindowExposed(&selection)) return nullptr;
        if (variant != 0) {
            Press(selection.findChild<QCheckBox*>("newNumbersBox"));
            auto* field = selection.findChild<QLineEdit*>("variantField");
            field->setFocus();
            QTest::keyClicks(field, QString::number(variant));
        }
        Press(selection.findChild<QRadioButton*>(QStringLiteral("taskChoice[%1]").arg(task)));
        Press(selection.findChild<QPushButton*>("openTaskButton"));
        TExerciseWindow& window = Program->exerciseWindow(task);
        if (!QTest::qWaitForWindowExposed(&window)) return nullptr;
        return &window;
    }

private slots:
    void init() {
        Program = CzechProgram();
        Program->start();
    }
    void cleanup() { Program.reset(); }

    void solvedByKeyboardWithItsWorkedSolution_data() {
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("variant");  // 0: the course's numbers
        // The course's results as the program shows them, worked out apart from it:
        // task 7 λ_S = 20 · 0,000005, R_S = e^(−λ_S · 1000), T_S = 1/λ_S; task 8
        // λ_S = −ln 0,95 / 1000, λ_0 = λ_S / 10, T_0 = 1/λ_0.
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("task 7") << 7 << 0 << QStringList{"0,00010000", "0,9048", "10000,00"};
        QTest::newRow("task 7 variant 4711") << 7 << 4711 << QStringList{};
        QTest::newRow("task 8") << 8 << 0
                                << QStringList{"0,000051293", "0,0000051293", "194957,3"};
        QTest::newRow("task 8 variant 4711") << 8 << 4711 << QStringList{};
    }
    void solvedByKeyboardWithItsWorkedSolution() {
        QFETCH(int, task);
        QFETCH(int, variant);
        QFETCH(QStringList, shown);
        TExerciseWindow* window = OpenFromSelection(task, variant);
        QVERIFY(window);
        const TExercise& exercise = window->exercise();
        QCOMPARE(exercise.Number, task);
        QCOMPARE(exercise.Variant, variant);
        QCOMPARE(exercise.TypesResults(), variant != 0);
        for (std::size_t r = 0; r < exercise.RowCount(); ++r) {
            const TChoiceRow& row = exercise.Row(r);
            Press(Box(*window, row.Cells[row.Correct].Box));
        }
        auto* check = window->findChild<QPushButton*>("checkButton");
        Press(check);
        if (variant == 0) {
            QCOMPARE(qsizetype(exercise.Results.size()), shown.size());
            for (qsizetype line = 0; line < shown.size(); ++line) {
                auto* value = Child<QLabel>(*window, QStringLiteral("resultValue[%1]").arg(line + 1));
                QVERIFY(value->isVisible());
                QVERIFY2(Bare(value->text()).startsWith(shown[line]),
                         qPrintable(value->text() + " is not " + shown[line]));
            }
        } else {
            // The rows are right: the results are typed, each as its line writes it.
            for (std::size_t line = 0; line < exercise.Results.size(); ++line) {
                auto* field = Child<QLineEdit>(*window,
                                               QStringLiteral("resultField[%1]").arg(line + 1));
                QVERIFY(field->isVisible());
                field->setFocus();
                const TResultLine& result = exercise.Results[line];
                std::string written = ResultText(result, Program->numberFormat());
                written.resize(written.size() - result.Unit.size());
                QTest::keyClicks(field, QString::fromStdString(written));
            }
            Press(check);
        }
        QVERIFY(window->exercise().Solved());

        Press(window->findChild<QPushButton*>("solutionButton"));
        QWidget* solution = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->objectName().startsWith("workedSolutionWindow"))
                solution = top;
        QVERIFY2(solution, qPrintable(VisibleWindows().join(", ")));
        for (const char* figure : {"blockDiagram", "graph[1]"}) {
            QWidget* drawn = solution->findChild<QWidget*>(figure);
            QVERIFY2(drawn && drawn->isVisible(), figure);
        }
        // Every formula composed from its TeX: one outside the composer's subset is empty.
        const QList<TFormulaView*> formulas = solution->findChildren<TFormulaView*>();
        QVERIFY(formulas.size() >= 2 * qsizetype(exercise.StepRows.size()));
        for (const TFormulaView* formula : formulas) {
            const QString name = formula->objectName() + ": " +
                                 QString::fromStdString(formula->tex());
            QVERIFY2(formula->isVisible() && !formula->size().isEmpty(), qPrintable(name));
            QVERIFY2(!ComposedTex(formula->tex(), kWorkedTypeSize).Glyphs.empty(),
                     qPrintable(name));
        }
    }
};

QTEST_MAIN(TGridTasksTest)
#include "grid_tasks_test.moc"
