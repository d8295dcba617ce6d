#include "ui/widgets/symbol_view.h"

#include "engine/glossary.h"
#include "engine/symbol_tex.h"
#include "ui/pictures/formula_view.h"
#include "ui/pictures/picture_box.h"
#include "ui/pictures/picture_catalogue.h"
#include "ui/pictures/type_sizes.h"

namespace drill {

QWidget* MakeSymbolView(QWidget* parent, const TSymbol& symbol, const QString& name) {
    if (const auto* picture = std::get_if<TPictureId>(&symbol)) {
        auto* box = new TPictureBox(*picture, parent);
        box->setObjectName(name);
        const TPictureInfo& info = PictureInfo(*picture);
        box->resize(info.Width, info.Height);
        return box;
    }
    // A letter has no catalogue box: it takes the whole pixels of its glyph, at the size of
    // the pictures of symbols beside it.
    auto* view = new TFormulaView(SymbolTex(symbol),
                                  TypeSize(TermKey(symbol)).value_or(kSymbolTypeSize), parent);
    view->setObjectName(name);
    return view;
}

}  // namespace drill
