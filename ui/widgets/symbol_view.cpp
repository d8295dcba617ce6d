#include "ui/widgets/symbol_view.h"

#include <QLabel>

#include "ui/look/look.h"
#include "ui/pictures/picture_box.h"
#include "ui/pictures/picture_catalogue.h"

namespace drill {

QWidget* MakeSymbolView(QWidget* parent, const TSymbol& symbol, const QString& name) {
    if (const auto* picture = std::get_if<TPictureId>(&symbol)) {
        auto* box = new TPictureBox(*picture, parent);
        box->setObjectName(name);
        const TPictureInfo& info = PictureInfo(*picture);
        box->resize(info.Width, info.Height);
        return box;
    }
    const TLetter& letter = std::get<TLetter>(symbol);
    return MakeLabel(parent, name, QString(QChar::fromLatin1(letter.Letter)),
                     {letter.PixelSize, letter.Bold, kWhite}, {});
}

}  // namespace drill
