#include "ui/pictures/picture_render.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>

#include "engine/picture_tex.h"
#include "ui/formulas/composed_tex.h"
#include "ui/pictures/picture_catalogue.h"
#include "ui/pictures/picture_names.h"
#include "ui/pictures/picture_recordings.h"
#include "ui/pictures/type_sizes.h"

namespace drill {

std::optional<TFormulaPlace> FormulaPlace(TPictureId id) {
    const std::optional<qreal> kindSize = TypeSize(id);
    if (!kindSize) return std::nullopt;
    const TPictureInfo& info = PictureInfo(id);
    const char* tex = PictureTex(id);
    qreal typeSize = *kindSize;
    const TComposedFormula* formula = &ComposedTex(tex, typeSize);
    // A formula does not shrink quite in proportion to its type size (its bars keep their
    // thickness), so where the first guess is still too large it is set a little smaller again.
    for (int tries = 0; tries < 30; ++tries) {
        const qreal fit = std::min(info.Width / std::max<qreal>(formula->Width, 1),
                                   info.Height / std::max<qreal>(formula->box().height(), 1));
        if (fit >= 1) break;
        formula = &ComposedTex(tex, typeSize *= tries == 0 ? fit : 0.998);
    }
    const qreal left = (info.Width - formula->Width) / 2;
    const qreal top = (info.Height - formula->box().height()) / 2;
    const QPointF origin(qRound(left), qRound(top + formula->Ascent));
    return TFormulaPlace{typeSize, formula->box().translated(origin)};
}

QImage RenderPicture(TPictureId id, qreal devicePixelRatio) {
    const TPictureInfo& info = PictureInfo(id);
    QImage image(qCeil(info.Width * devicePixelRatio), qCeil(info.Height * devicePixelRatio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (const std::optional<TFormulaPlace> place = FormulaPlace(id)) {
        const TComposedFormula& formula = ComposedTex(PictureTex(id), place->TypeSize);
        formula.paint(painter, place->Drawing.topLeft() + QPointF(0, formula.Ascent), Qt::white);
    } else {
        // The logo is drawn by hand: its recording is placed in the box already, and the
        // image's pixel ratio scales it.
        painter.drawPicture(0, 0, Recording(PictureName(id)));
    }
    return image;
}

}  // namespace drill
