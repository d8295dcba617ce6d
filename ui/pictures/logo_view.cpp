#include "ui/pictures/logo_view.h"

#include <QPainter>
#include <QtMath>

#include "ui/pictures/picture_recordings.h"

namespace drill {

namespace {

constexpr const char* kLogoSpoken = "logo, tři bloky zapojené za sebou";

}  // namespace

QImage RenderLogo(qreal devicePixelRatio) {
    QImage image(qCeil(kLogoBox.width() * devicePixelRatio),
                 qCeil(kLogoBox.height() * devicePixelRatio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The recording is placed in the box already, and the image's pixel ratio scales it.
    painter.drawPicture(0, 0, Recording(QLatin1String(kLogoRecording)));
    return image;
}

TLogoView::TLogoView(QWidget* parent) : QWidget(parent) {
    const QString spoken = QString::fromUtf8(kLogoSpoken);
    setAccessibleName(spoken);
    setAccessibleDescription(spoken);
}

void TLogoView::paintEvent(QPaintEvent* /*event*/) {
    const qreal dpr = devicePixelRatioF();
    if (Cached.isNull() || !qFuzzyCompare(Cached.devicePixelRatio(), dpr))
        Cached = RenderLogo(dpr);
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), Cached);
}

}  // namespace drill
