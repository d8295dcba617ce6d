#include "ui/pictures/picture_box.h"

#include <QPainter>

#include "ui/pictures/picture_cache.h"
#include "ui/pictures/picture_catalogue.h"

namespace drill {

TPictureBox::TPictureBox(const TPictureInfo& info, QWidget* parent) : QWidget(parent), Info(info) {
    const QString spoken = PictureSpokenText(info);
    setAccessibleName(spoken);
    setAccessibleDescription(spoken);
}

QSize TPictureBox::sizeHint() const { return Info.size(); }

void TPictureBox::paintEvent(QPaintEvent* /*event*/) {
    const qreal dpr = devicePixelRatioF();
    if (Cached.isNull() || !qFuzzyCompare(Cached.devicePixelRatio(), dpr))
        Cached = SharedPicture(Info, dpr);
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), Cached);
}

}  // namespace drill
