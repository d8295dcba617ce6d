#include "ui/pictures/program_icon.h"

#include <QIconEngine>
#include <QPainter>

#include "ui/pictures/picture_recordings.h"

namespace drill {

namespace {

void PaintProgramIcon(QPainter& painter, const QRectF& target) {
    const QPicture& icon = Recording(QLatin1String(kProgramIconRecording));
    const QRect square = icon.boundingRect();
    if (square.isEmpty()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.topLeft());
    painter.scale(target.width() / square.width(), target.height() / square.height());
    painter.drawPicture(0, 0, icon);
    painter.restore();
}

// Draws on demand, so no window pays for sizes that nobody shows.
class TProgramIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        const int side = qMin(rect.width(), rect.height());
        QRectF square(0, 0, side, side);
        square.moveCenter(QRectF(rect).center());
        PaintProgramIcon(*painter, square);
    }
    // QIconEngine's own pixmap() starts from a pixmap without transparency on some platforms.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paint(&painter, image.rect(), mode, state);
        painter.end();
        return QPixmap::fromImage(std::move(image));
    }
    QIconEngine* clone() const override { return new TProgramIconEngine; }
};

}  // namespace

QImage RenderProgramIcon(int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintProgramIcon(painter, image.rect());
    return image;
}

QIcon ProgramIcon() { return QIcon(new TProgramIconEngine); }

}  // namespace drill
