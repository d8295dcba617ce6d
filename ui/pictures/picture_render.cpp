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

namespace {

// A symbol or formula composed at its kind's type size, or just small enough to fit where its
// box is too small for that, centred in the box with its baseline on a whole pixel.
void PaintFormula(QPainter& painter, const TPictureInfo& info, qreal typeSize) {
    const char* tex = PictureTex(info.Id);
    const TComposedFormula* formula = &ComposedTex(tex, typeSize);
    const qreal fit = std::min(info.Width / std::max<qreal>(formula->Width, 1),
                               info.Height / std::max<qreal>(formula->box().height(), 1));
    if (fit < 1) formula = &ComposedTex(tex, typeSize * fit);
    const qreal left = (info.Width - formula->Width) / 2;
    const qreal top = (info.Height - formula->box().height()) / 2;
    formula->paint(painter, QPointF(qRound(left), qRound(top + formula->Ascent)), Qt::white);
}

}  // namespace

QImage RenderPicture(TPictureId id, qreal devicePixelRatio) {
    const TPictureInfo& info = PictureInfo(id);
    QImage image(qCeil(info.Width * devicePixelRatio), qCeil(info.Height * devicePixelRatio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (const std::optional<qreal> typeSize = TypeSize(id)) {
        PaintFormula(painter, info, *typeSize);
    } else {
        // The logo is drawn by hand: its recording is placed in the box already, and the
        // image's pixel ratio scales it.
        painter.drawPicture(0, 0, Recording(PictureName(id)));
    }
    return image;
}

}  // namespace drill
