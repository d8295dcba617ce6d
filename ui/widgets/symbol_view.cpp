#include "ui/widgets/symbol_view.h"

#include "ui/formulas/formula_view.h"

namespace drill {

QWidget* MakeSymbolView(QWidget* parent, const TSymbol& symbol, const QString& name,
                        qreal typeSize, std::optional<QSize> box) {
    auto* view = box ? new TFormulaView(symbol.Tex, typeSize, *box, parent)
                     : new TFormulaView(symbol.Tex, typeSize, parent);
    view->setObjectName(name);
    return view;
}

}  // namespace drill
