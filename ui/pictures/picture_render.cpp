#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

#include "ui/pictures/picture_catalogue.h"

namespace drill {

namespace {

// MathJax sizes its SVG in ex, which QtSvg does not resolve, so the drawing is placed from the
// viewBox alone: as large as fits inside a one-pixel margin, never stretched, centred.
QRectF FitInside(const QRectF& viewBox, const QRectF& area) {
    const qreal scale = qMin(area.width() / viewBox.width(), area.height() / viewBox.height());
    QRectF target(0, 0, viewBox.width() * scale, viewBox.height() * scale);
    target.moveCenter(area.center());
    return target;
}

}  // namespace

QImage RenderPicture(TPictureId id, qreal devicePixelRatio) {
    const TPictureInfo& info = PictureInfo(id);
    QImage image(qCeil(info.Width * devicePixelRatio), qCeil(info.Height * devicePixelRatio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(QColor(info.Background));

    QSvgRenderer renderer(PictureResourcePath(id));
    if (!renderer.isValid()) return image;
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);

    const QRectF box(0, 0, info.Width, info.Height);
    // The logo is drawn for its box; a formula keeps clear of the edges.
    const QRectF area = info.Tex[0] == '\0' ? box : box.adjusted(1, 1, -1, -1);

    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&painter, FitInside(renderer.viewBoxF(), area));
    return image;
}

}  // namespace drill
