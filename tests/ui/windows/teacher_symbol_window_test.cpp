// Symbols the course does not know, from a teacher's own task file, in the exercise window:
// composed by the formula composer from their TeX, named for a screen reader in the formula
// reader's words, and explained when ticked wrongly.
#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <memory>

#include "engine/explanation.h"
#include "engine/glossary.h"
#include "support/teacher_task.h"
#include "ui/formulas/formula_view.h"
#include "ui/windows/exercise_layout.h"
#include "ui/windows/layout_grid.h"
#include "ui/windows/exercise_window.h"
#include "ui/windows/window_names.h"
#include "window_probe.h"

using namespace drill;

namespace {

bool Inked(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) >= 64) return true;
    return false;
}

}  // namespace

class TTeacherSymbolWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // Task 1's window has room for the task's one value row and one step.
        Window = std::make_unique<TExerciseWindow>(test::TeachersExercise(), WindowLayout(test::TeachersExercise()),
                                                   [] { return TNumberFormat{}; });
        Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
    }
    void cleanup() { Window.reset(); }

    void everyOwnSymbolIsComposedAndSaid() {
        const TExercise& exercise = Window->exercise();
        int own = 0;
        for (std::size_t r = 0; r < exercise.RowCount(); ++r)
            for (std::size_t c = 0; c < kCellsPerRow; ++c) {
                const TSymbol& symbol = exercise.Row(r).Cells[c].Symbol;
                if (FindTerm(symbol.Tex)) continue;  // the course's: drawn as in its tasks
                ++own;
                QWidget* view = test::Child(*Window, RowPartName(exercise, r, "symbol", c));
                const QString where = view->objectName();
                const auto* formula = qobject_cast<TFormulaView*>(view);
                QVERIFY2(formula, qPrintable(where + " is no composed formula"));
                QCOMPARE(formula->tex(), symbol.Tex);
                QVERIFY2(Inked(*view), qPrintable(where + " is blank"));
                QCOMPARE(QAccessible::queryAccessibleInterface(view)->text(QAccessible::Name),
                         QString::fromUtf8(Term(symbol).Spoken));
            }
        QCOMPARE(own, 2 + 5);  // λ_0 and T_0, and all the step's formulas
    }

    // λ_0 ticked for the given time: the mark says why in the words of the explanations.
    void aWrongTickIsExplained() {
        test::ClickBoxes(*Window, {1});
        test::Click(*Window, "checkButton");
        const TExercise& exercise = Window->exercise();
        auto* mark = test::Child<QLabel>(*Window, RowPartName(exercise, 0, "negativeMark"));
        QVERIFY(mark && mark->isVisible());
        QCOMPARE(mark->accessibleDescription(),
                 QString::fromUtf8("Zaškrtnutá značka lambda nula sem nepatří."));
    }

private:
    std::unique_ptr<TExerciseWindow> Window;
};

QTEST_MAIN(TTeacherSymbolWindowTest)
#include "teacher_symbol_window_test.moc"
