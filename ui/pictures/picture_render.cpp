#include "ui/pictures/picture_render.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>

#include "ui/formulas/composed_tex.h"
#include "ui/pictures/picture_catalogue.h"
#include "ui/pictures/picture_names.h"
#include "ui/pictures/picture_recordings.h"
#include "ui/pictures/type_sizes.h"

namespace drill {

std::optional<TFormulaPlace> FormulaPlace(const TPictureInfo& info) {
    if (info.isLogo()) return std::nullopt;
    const qreal kindSize = TypeSize(info.Tex);
    const TComposedFormula& formula = ComposedTex(std::string(info.Tex), kindSize);
    // Composed once at its kind's size and drawn scaled down where the box is too small: the
    // glyphs stay vectors, and no window pays for a face at a size of its own.
    const qreal scale = std::min({qreal(1), info.Width / std::max<qreal>(formula.Width, 1),
                                  info.Height / std::max<qreal>(formula.box().height(), 1)});
    const QSizeF size(formula.Width * scale, formula.box().height() * scale);
    const qreal ascent = formula.Ascent * scale;
    const QPointF origin(qRound((info.Width - size.width()) / 2),
                         qRound((info.Height - size.height()) / 2 + ascent));
    return TFormulaPlace{kindSize * scale, scale, QRectF(origin - QPointF(0, ascent), size)};
}

QImage RenderPicture(const TPictureInfo& info, qreal devicePixelRatio) {
    QImage image(qCeil(info.Width * devicePixelRatio), qCeil(info.Height * devicePixelRatio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (const std::optional<TFormulaPlace> place = FormulaPlace(info)) {
        const TComposedFormula& formula = ComposedTex(std::string(info.Tex), TypeSize(info.Tex));
        painter.translate(place->Drawing.left(),
                          place->Drawing.top() + formula.Ascent * place->Scale);
        painter.scale(place->Scale, place->Scale);
        formula.paint(painter, QPointF(0, 0), Qt::white);
    } else {
        // The logo is drawn by hand: its recording is placed in the box already, and the
        // image's pixel ratio scales it.
        painter.drawPicture(0, 0, Recording(kLogoRecording));
    }
    return image;
}

}  // namespace drill
