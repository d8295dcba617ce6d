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

void TPictureBox::paintEvent(QPaintEvent* /*event*/) {
    const qreal dpr = devicePixelRatioF();
    if (Cached.isNull() || !qFuzzyCompare(Cached.devicePixelRatio(), dpr))
        Cached = SharedPicture(Id, dpr);
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), Cached);
}

}  // namespace drill
