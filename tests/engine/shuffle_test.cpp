// "Zamíchat možnosti": every reset with a random source puts each row's symbols in a new order
// beside the same boxes; the right answer follows its symbol.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/exercise.h"
#include "exercises/exercises.h"

namespace drill {
namespace {

// Deterministic: the same seed gives the same orders on every machine, since mt19937's
// output is fixed by the C++ standard.
TRandomIndex Seeded(unsigned seed) {
    return [engine = std::mt19937(seed)](std::size_t bound) mutable {
        return static_cast<std::size_t>(engine() % bound);
    };
}

std::vector<TSymbol> Symbols(const TChoiceRow& row) {
    std::vector<TSymbol> symbols;
    for (const TChoiceCell& cell : row.Cells) symbols.push_back(cell.Symbol);
    return symbols;
}

std::vector<int> Boxes(const TChoiceRow& row) {
    std::vector<int> boxes;
    for (const TChoiceCell& cell : row.Cells) boxes.push_back(cell.Box);
    return boxes;
}

bool SameSet(std::vector<TSymbol> a, std::vector<TSymbol> b) {
    for (const TSymbol& s : a) {
        const auto it = std::find(b.begin(), b.end(), s);
        if (it == b.end()) return false;
        b.erase(it);
    }
    return b.empty();
}

class ShuffleTest : public ::testing::TestWithParam<int> {
protected:
    const TExercise laidOut = MakeExercise(GetParam());
    TExercise ex = MakeExercise(GetParam());
};

TEST_P(ShuffleTest, RowsKeepTheirBoxesSymbolsAndRightSymbol) {
    const TRandomIndex random = Seeded(12);
    for (int reset = 0; reset < 50; ++reset) {
        ex.ResetExercise(random);
        for (std::size_t r = 0; r < ex.RowCount(); ++r) {
            const TChoiceRow& row = ex.Row(r);
            const TChoiceRow& fixed = laidOut.Row(r);
            EXPECT_EQ(Boxes(row), Boxes(fixed)) << "row " << r;
            EXPECT_TRUE(SameSet(Symbols(row), Symbols(fixed))) << "row " << r;
            EXPECT_EQ(row.Cells[row.Correct].Symbol, fixed.Cells[fixed.Correct].Symbol)
                << "row " << r;
            for (std::size_t c = 0; c < kCellsPerRow; ++c)
                EXPECT_EQ(row.Cells[c].Symbol, fixed.Cells[row.Arrangement[c]].Symbol);
        }
    }
}

TEST_P(ShuffleTest, RightSymbolVisitsEveryPlace) {
    const TRandomIndex random = Seeded(7);
    std::vector<std::set<std::size_t>> places(ex.RowCount());
    for (int reset = 0; reset < 200; ++reset) {
        ex.ResetExercise(random);
        for (std::size_t r = 0; r < ex.RowCount(); ++r) places[r].insert(ex.Row(r).Correct);
    }
    for (std::size_t r = 0; r < ex.RowCount(); ++r)
        EXPECT_EQ(places[r].size(), kCellsPerRow) << "row " << r;
}

TEST_P(ShuffleTest, PlainResetLaysEveryRowOutAsBefore) {
    ex.ResetExercise(Seeded(3));
    ex.ResetExercise(Seeded(4));
    ex.ResetExercise();
    for (std::size_t r = 0; r < ex.RowCount(); ++r) {
        const TChoiceRow& row = ex.Row(r);
        const TChoiceRow& fixed = laidOut.Row(r);
        EXPECT_EQ(Symbols(row), Symbols(fixed)) << "row " << r;
        EXPECT_EQ(row.Correct, fixed.Correct) << "row " << r;
        EXPECT_EQ(row.Arrangement, kLaidOut) << "row " << r;
    }
}

TEST_P(ShuffleTest, ShuffledTaskIsSolvedByTheBoxesBesideTheRightSymbols) {
    ex.ResetExercise(Seeded(5));
    for (std::size_t r = 0; r < ex.RowCount(); ++r) {
        const TChoiceRow& fixed = laidOut.Row(r);
        const auto& cells = ex.Row(r).Cells;
        const auto right = std::find_if(cells.begin(), cells.end(), [&](const TChoiceCell& c) {
            return c.Symbol == fixed.Cells[fixed.Correct].Symbol;
        });
        ex.ClickCell(r, static_cast<std::size_t>(right - cells.begin()));
    }
    ex.CheckSolution(TNumberFormat{});
    EXPECT_TRUE(ex.Solved());
}

INSTANTIATE_TEST_SUITE_P(Tasks, ShuffleTest, ::testing::Range(1, kExerciseCount + 1),
                         [](const auto& row) { return "Task" + std::to_string(row.param); });

}  // namespace
}  // namespace drill
