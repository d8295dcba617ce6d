#include "ui/pictures/picture_render.h"

#include <QPainter>
#include <QtMath>

#include "ui/pictures/picture_catalogue.h"
#include "ui/pictures/picture_names.h"
#include "ui/pictures/picture_recordings.h"

namespace drill {

QImage RenderPicture(TPictureId id, qreal devicePixelRatio) {
    const TPictureInfo& info = PictureInfo(id);
    QImage image(qCeil(info.Width * devicePixelRatio), qCeil(info.Height * devicePixelRatio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);

    // The recording is placed in the catalogue's box already; the image's pixel ratio scales it.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPicture(0, 0, Recording(PictureName(id)));
    return image;
}

}  // namespace drill
