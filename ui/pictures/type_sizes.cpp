#include "ui/pictures/type_sizes.h"

#include "engine/glossary.h"

namespace drill {

std::optional<qreal> TypeSize(TTermKey key) {
    // The glossary alone says what a picture shows, so that its size and its words agree.
    const TTerm* term = FindTerm(key);
    if (!term) return std::nullopt;
    return term->Kind == TTermKind::Quantity ? kSymbolTypeSize : kFormulaTypeSize;
}

}  // namespace drill
