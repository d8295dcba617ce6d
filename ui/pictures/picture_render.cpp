#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

#include "ui/pictures/picture_catalogue.h"

namespace drill {

namespace {

// MathJax measures its drawing in thousandths of an em.
constexpr qreal kViewBoxUnitsPerEm = 1000;

// MathJax sizes its SVG in ex, which QtSvg does not resolve, so the drawing is placed from the
// viewBox alone.
QRectF DrawingRect(const TPictureInfo& info, const QRectF& viewBox) {
    const QRectF box(0, 0, info.Width, info.Height);
    const qreal fit = qMin(box.width() / viewBox.width(), box.height() / viewBox.height());
    const qreal scale =
        info.Kind == TPictureKind::Logo ? fit : qMin(fit, TypeSize(info.Kind) / kViewBoxUnitsPerEm);
    QRectF target(0, 0, viewBox.width() * scale, viewBox.height() * scale);
    target.moveCenter(box.center());
    // Whole pixels from the box's corner, so that one formula looks the same in every box.
    target.moveTopLeft(QPointF(qRound(target.left()), qRound(target.top())));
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
