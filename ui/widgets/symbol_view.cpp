#include "ui/widgets/symbol_view.h"

#include "ui/pictures/formula_view.h"
#include "ui/pictures/picture_box.h"
#include "ui/pictures/picture_catalogue.h"
#include "ui/pictures/type_sizes.h"

namespace drill {

QWidget* MakeSymbolView(QWidget* parent, const TSymbol& symbol, const QString& name,
                        std::optional<QSize> room) {
    if (const TPictureInfo* picture = FindPicture(symbol.Tex)) {
        TPictureInfo info = *picture;
        if (room) {
            info.Width = room->width();
            info.Height = room->height();
        }
        auto* box = new TPictureBox(info, parent);
        box->setObjectName(name);
        box->resize(info.size());
        return box;
    }
    // A letter has no box: it takes the whole pixels of its glyph, at the size of the symbols
    // beside it.
    auto* view = new TFormulaView(symbol.Tex, TypeSize(symbol.Tex), parent);
    view->setObjectName(name);
    return view;
}

}  // namespace drill
