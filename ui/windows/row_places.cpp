#include "ui/windows/row_places.h"

#include <algorithm>
#include <numeric>

namespace drill {

namespace {

// A formula keeps at least this far from the next box of its row.
constexpr int kFormulaClearance = 8;

// The layout's exception for `box` among `exceptions`, if it has one.
template <typename TException>
const TException* ExceptionFor(const std::vector<TException>& exceptions, int box) {
    const auto it = std::find_if(exceptions.begin(), exceptions.end(),
                                 [box](const TException& e) { return e.Box == box; });
    return it != exceptions.end() ? &*it : nullptr;
}

// Where the boxes of a row stand: on its line unless the layout gives a box a place of its own.
std::array<QRect, kCellsPerRow> BoxPlaces(const TExerciseLayout& layout, const TChoiceRow& row,
                                          const std::array<int, kCellsPerRow>& x, int y) {
    std::array<QRect, kCellsPerRow> places;
    for (std::size_t c = 0; c < kCellsPerRow; ++c) {
        const TBoxPlace* special = ExceptionFor(layout.BoxesOffRule, row.Cells[c].Box);
        places[c] = QRect(special ? special->TopLeft : QPoint(x[c], y), kBoxSize);
    }
    return places;
}

}  // namespace

TRowPlacer ValueRowPlacer(const TExerciseLayout& layout, const TValueRowLayout& place,
                          const TChoiceRow& row, const TSymbolSizes& sizes) {
    TRowPlaces laidOut;
    laidOut.Boxes = BoxPlaces(layout, row, kValueBoxX, place.Y);
    // [cell][symbol]: a symbol nudged off the rule is nudged beside its own box only.
    std::array<TRowPlaces, kCellsPerRow> beside;
    for (std::size_t c = 0; c < kCellsPerRow; ++c)
        for (std::size_t s = 0; s < kCellsPerRow; ++s) {
            const TSymbolX* special =
                s == c ? ExceptionFor(layout.SymbolsOffRule, row.Cells[c].Box) : nullptr;
            const int x = special ? special->X : laidOut.Boxes[c].x() + kSymbolGap;
            // Centred on the box's line.
            beside[c].Symbols[s] = {x, place.Y + (kBoxSize.height() - sizes[s].height()) / 2};
        }
    return [laidOut, beside](const TCellOrder& order) {
        TRowPlaces places = laidOut;
        for (std::size_t c = 0; c < kCellsPerRow; ++c)
            places.Symbols[order[c]] = beside[c].Symbols[order[c]];
        return places;
    };
}

TRowPlacer StepRowPlacer(const TExerciseLayout& layout, const TStepRowLayout& place,
                         const TChoiceRow& row, const TSymbolSizes& sizes) {
    TRowPlaces laidOut;
    laidOut.Boxes = BoxPlaces(layout, row, place.BoxX, place.BoxY);
    std::copy(place.Picture.begin(), place.Picture.end(), laidOut.Symbols.begin());

    int end = 0;
    for (std::size_t s = 0; s < kCellsPerRow; ++s)
        end = std::max(end, place.Picture[s].x() + sizes[s].width());
    const int start = laidOut.Boxes[0].x();
    // The same in every order: the widths add up alike.
    const int filled = std::accumulate(sizes.begin(), sizes.end(), 0, [](int sum, QSize size) {
        return sum + kSymbolGap + size.width();
    });
    const int spare = end - start - filled;
    const int gaps = int(kCellsPerRow) - 1;
    Q_ASSERT(spare / gaps >= kFormulaClearance);

    return [laidOut, start, spare, gaps, sizes](const TCellOrder& order) {
        if (order == kLaidOut) return laidOut;
        TRowPlaces places;
        int x = start;
        for (std::size_t c = 0; c < kCellsPerRow; ++c) {
            const std::size_t s = order[c];
            places.Boxes[c] = laidOut.Boxes[c];
            places.Boxes[c].moveLeft(x);
            places.Symbols[s] = {x + kSymbolGap, laidOut.Symbols[s].y()};
            const int gap = spare / gaps + (int(c) < spare % gaps ? 1 : 0);
            x += kSymbolGap + sizes[s].width() + gap;
        }
        return places;
    };
}

}  // namespace drill
