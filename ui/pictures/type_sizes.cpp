#include "ui/pictures/type_sizes.h"

#include "engine/glossary.h"

namespace drill {

qreal TypeSize(std::string_view tex) {
    // The glossary alone says what a symbol is, so that its size and its words agree.
    return Term(TSymbol{std::string(tex)}).Kind == TTermKind::Quantity ? kSymbolTypeSize
                                                                       : kFormulaTypeSize;
}

}  // namespace drill
