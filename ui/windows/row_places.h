#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <functional>

#include "engine/exercise.h"
#include "ui/windows/exercise_layout.h"

namespace drill {

// Where a row's boxes and the symbols beside them stand for one order of its symbols.
struct TRowPlaces {
    std::array<QRect, kCellsPerRow> Boxes;     // by cell
    std::array<QPoint, kCellsPerRow> Symbols;  // top-left corners, by laid-out symbol
};

// The places of one row for any order of its symbols (TChoiceRow::Arrangement).
using TRowPlacer = std::function<TRowPlaces(const TCellOrder& order)>;
// The natural sizes of a row's symbols, in laid-out order; no symbol is ever drawn smaller.
using TSymbolSizes = std::array<QSize, kCellsPerRow>;

// A value row's boxes stay put; a symbol stands kSymbolGap right of the box it is beside.
TRowPlacer ValueRowPlacer(const TExerciseLayout& layout, const TValueRowLayout& place,
                          const TChoiceRow& row, const TSymbolSizes& sizes);

// A step row stands as laid out while its formulas are in laid-out order. In any other order
// the formulas differ in width from the cells they land in, so the row is laid out again from
// their widths: boxes and formulas keep their heights, and the row starts and ends where the
// laid-out one does, its spare room shared evenly between the cells.
TRowPlacer StepRowPlacer(const TExerciseLayout& layout, const TStepRowLayout& place,
                         const TChoiceRow& row, const TSymbolSizes& sizes);

}  // namespace drill
