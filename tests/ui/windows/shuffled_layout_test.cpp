// With the options shuffled, every window opened with many seeds: each picture is as large as
// in the laid-out window, the row stays where it was, every symbol stands beside the box that
// the exercise puts it beside, and nothing is clipped or covered.
#include <QCheckBox>
#include <QTest>
#include <memory>

#include "layout_probe.h"
#include "ui/formulas/formula_view.h"
#include "ui/windows/application.h"
#include "ui/windows/exercise_window.h"
#include "window_probe.h"

using namespace drill;
using namespace drill::test;

namespace {

// Seeds run from 1 to this number for each task. Raising it can bring in a seed that leaves every
// row as laid out, and such a seed fails the test by itself.
constexpr unsigned kSeedsPerTask = 50;

// Every picture's size, by name.
QHash<QString, QSize> PictureSizes(const QWidget& window) {
    QHash<QString, QSize> sizes;
    // A picture whose place() is empty is left out of the comparison. Names are the keys, so of
    // two pictures with one name only the last found would count.
    for (const TFormulaView* picture : window.findChildren<TFormulaView*>())
        if (picture->place()) sizes.insert(picture->objectName(), picture->size());
    return sizes;
}

// A symbol's widget is named after the cell it stands in when laid out.
QString SymbolName(const TExercise& exercise, std::size_t row, std::size_t cell) {
    // If Arrangement[0] is 2, the symbol beside box 0 is the widget named for cell 2.
    return RowPartName(exercise, row, "symbol", exercise.Row(row).Arrangement[cell]);
}

}  // namespace

class TShuffledLayoutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TDrillProgram> Program;

private slots:
    // Qt Test runs this before every data row, so no seed inherits a window from the one before.
    void init() { Program = CzechProgram(); }
    void cleanup() { Program.reset(); }

    void shuffledWindow_data() {
        QTest::addColumn<int>("task");
        QTest::addColumn<unsigned>("seed");
        for (int task = 1; task <= kExerciseCount; ++task)
            for (unsigned seed = 1; seed <= kSeedsPerTask; ++seed)
                QTest::addRow("%s seed %u", qPrintable(ExerciseWindowName(task)), seed)
                    << task << seed;
    }
    void shuffledWindow() {
        QFETCH(int, task);
        QFETCH(unsigned, seed);
        TExerciseWindow& window = Program->exerciseWindow(task);
        // The laid-out state is the baseline. It has to be measured before the seeded reset below,
        // which rearranges this same window; both hashes keep copies.
        window.reset();
        window.show();
        const QHash<QString, QSize> laidOutSizes = PictureSizes(window);
        QHash<QString, QRect> laidOutBoxes;
        for (const QCheckBox* box : window.findChildren<QCheckBox*>())
            laidOutBoxes.insert(box->objectName(), box->geometry());

        window.reset(Seeded(seed));
        const QHash<QString, QSize> sizes = PictureSizes(window);
        // A name missing from the baseline yields an invalid QSize, -1×-1, so a picture that turns
        // up only after shuffling fails here too.
        for (auto it = sizes.begin(); it != sizes.end(); ++it)
            QVERIFY2(it.value() == laidOutSizes.value(it.key()),
                     qPrintable(QStringLiteral("%1 is drawn at %2×%3, laid out at %4×%5")
                                    .arg(it.key())
                                    .arg(it.value().width())
                                    .arg(it.value().height())
                                    .arg(laidOutSizes.value(it.key()).width())
                                    .arg(laidOutSizes.value(it.key()).height())));

        const TExercise& exercise = window.exercise();
        // One moved row is enough. Without this guard a seed that changes nothing would pass and
        // prove nothing about shuffling.
        bool moved = false;
        for (std::size_t r = 0; r < exercise.RowCount(); ++r)
            moved = moved || exercise.Row(r).Arrangement != kLaidOut;
        QVERIFY2(moved, "the seed leaves every row as laid out");
        for (std::size_t r = 0; r < exercise.RowCount(); ++r) {
            for (std::size_t c = 0; c < kCellsPerRow; ++c) {
                QWidget& box = *Child(window, RowPartName(exercise, r, "box", c));
                const QRect symbol = Footprint(*Child(window, SymbolName(exercise, r, c)));
                // The last cell has no box after it, so its symbol is bounded by the row's
                // positive mark instead.
                QWidget& next =
                    *Child(window, c + 1 < kCellsPerRow ? RowPartName(exercise, r, "box", c + 1)
                                                        : RowPartName(exercise, r, "positiveMark"));
                const QString where = QStringLiteral("row %1 cell %2: %3 beside %4")
                                          .arg(r)
                                          .arg(c)
                                          .arg(SymbolName(exercise, r, c), box.objectName());
                // Only y is compared: a box may stand at another x than when laid out.
                QVERIFY2(box.y() == laidOutBoxes.value(box.objectName()).y(),
                         qPrintable(where + " has left its row"));
                // QRect::right() is the last column inside, so touching is allowed and sharing a
                // column is not: a box at x 10, 17 wide, ends at 26, and its symbol may start at
                // 27.
                QVERIFY2(Footprint(box).right() < symbol.left() &&
                             symbol.right() < Footprint(next).left(),
                         qPrintable(where + " is not between its box and the next"));
                // The symbol need only cross the box's middle, not be centred on it: for a box at
                // y 100, 17 high, the line is 108.
                const int line = box.geometry().center().y();
                QVERIFY2(symbol.top() <= line && line <= symbol.bottom(),
                         qPrintable(where + " is not on its box's line"));
            }
        }
        // Examined before the click, so that a fault found only in the second look comes with what
        // checking shows.
        const QString fresh = LayoutFault(window);
        QVERIFY2(fresh.isEmpty(), qPrintable(fresh));
        // Checked with nothing ticked: every row's "ŠPATNĚ" and the hint line are shown too.
        Click(window, "checkButton");
        const QString marked = LayoutFault(window);
        QVERIFY2(marked.isEmpty(), qPrintable(marked));
    }
};

QTEST_MAIN(TShuffledLayoutTest)
#include "shuffled_layout_test.moc"
