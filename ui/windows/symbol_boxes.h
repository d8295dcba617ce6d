#pragma once

#include <QSize>
#include <optional>
#include <span>
#include <string_view>

#include "engine/exercise.h"

namespace drill {

// The type size of the symbols of a row of `kind` (type_sizes.h): a value row holds
// quantities' symbols, a step row formulas.
qreal SymbolTypeSize(TRowKind kind);

// The room the exercise windows and the worked solution give a symbol or formula of the course
// beside its box: as large as its picture in the course's material was, so that every row
// keeps its places. The formula is centred in it (TFormulaView). A row that gives one formula
// more room says so in its window's layout (TExerciseLayout::RoomsOffRule).
struct TSymbolBox {
    std::string_view Tex;
    QSize Size;
};

// One per TeX.
std::span<const TSymbolBox> SymbolBoxes();

// The room of the symbol `tex`; none for a letter, which takes the whole pixels of its glyph,
// and none for a symbol of a teacher's own.
std::optional<QSize> SymbolBox(std::string_view tex);

}  // namespace drill
