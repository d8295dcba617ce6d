#include "ui/pictures/picture_box.h"

#include <QPainter>

#include "ui/pictures/picture_cache.h"
#include "ui/pictures/picture_catalogue.h"

namespace drill {

TPictureBox::TPictureBox(TPictureId id, QWidget* parent) : QWidget(parent), Id(id) {
    const QString spoken = PictureSpokenText(id);
    setAccessibleName(spoken);
    setAccessibleDescription(spoken);
}

TPictureId TPictureBox::pictureId() const { return Id; }

QSize TPictureBox::sizeHint() const {
    const TPictureInfo& info = PictureInfo(Id);
    return {info.Width, info.Height};
}

void TPictureBox::setScale(qreal scale) {
    if (qFuzzyCompare(scale, Scale)) return;
    Scale = scale;
    Cached = {};
    const TPictureInfo& info = PictureInfo(Id);
    resize(qRound(info.Width * scale), qRound(info.Height * scale));
    update();
}

void TPictureBox::paintEvent(QPaintEvent* /*event*/) {
    const qreal dpr = devicePixelRatioF();
    if (Cached.isNull() || !qFuzzyCompare(Cached.devicePixelRatio(), dpr)) {
        Cached = SharedPicture(Id, dpr);
        // A shrunk box shows the drawing smoothly scaled down to as many pixels as it has.
        if (Scale != 1) {
            Cached = Cached.scaled(Cached.size() * Scale, Qt::KeepAspectRatio,
                                   Qt::SmoothTransformation);
            Cached.setDevicePixelRatio(dpr);
        }
    }
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), Cached);
}

}  // namespace drill
