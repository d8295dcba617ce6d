#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

#include "ui/pictures/picture_catalogue.h"

namespace drill {

namespace {

bool IsLogo(const TPictureInfo& info) { return info.Tex[0] == '\0'; }

// MathJax sizes its SVG in ex, which QtSvg does not resolve, so the drawing is placed from the
// viewBox alone and never stretched.
QRectF DrawingRect(const TPictureInfo& info, const QRectF& viewBox) {
    const QRectF box(0, 0, info.Width, info.Height);
    // A formula keeps clear of the box edges; the logo is drawn for its box.
    const QRectF area = IsLogo(info) ? box : box.adjusted(1, 1, -1, -1);
    const qreal scale = qMin(area.width() / viewBox.width(), area.height() / viewBox.height());
    QRectF target(0, 0, viewBox.width() * scale, viewBox.height() * scale);
    target.moveCenter(area.center());
    return target;
}

}  // namespace

QRectF PictureDrawingRect(TPictureId id) {
    const QSvgRenderer renderer(PictureResourcePath(id));
    return DrawingRect(PictureInfo(id), renderer.viewBoxF());
}

QImage RenderPicture(TPictureId id, qreal devicePixelRatio) {
    const TPictureInfo& info = PictureInfo(id);
    QImage image(qCeil(info.Width * devicePixelRatio), qCeil(info.Height * devicePixelRatio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);

    QSvgRenderer renderer(PictureResourcePath(id));
    if (!renderer.isValid()) return image;
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, DrawingRect(info, renderer.viewBoxF()));
    return image;
}

}  // namespace drill
