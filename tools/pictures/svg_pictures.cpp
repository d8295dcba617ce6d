#include "tools/pictures/svg_pictures.h"

#include <QSvgRenderer>
#include <QtMath>

#include "ui/pictures/logo_view.h"
#include "ui/pictures/picture_recordings.h"

namespace drill {

namespace {

// The logo fills its box, aspect ratio kept.
QRectF DrawingRect(QSize room, const QRectF& viewBox) {
    const QRectF box(QPointF(0, 0), QSizeF(room));
    const qreal scale = qMin(box.width() / viewBox.width(), box.height() / viewBox.height());
    QRectF target(0, 0, viewBox.width() * scale, viewBox.height() * scale);
    target.moveCenter(box.center());
    // Whole pixels from the box's corner, so that its edges fall alike on every screen.
    target.moveTopLeft(QPointF(qRound(target.left()), qRound(target.top())));
    return target;
}

QRectF ViewBox(const QString& svgPath) { return QSvgRenderer(svgPath).viewBoxF(); }

}  // namespace

QString SvgPath(const QString& name) {
    return QStringLiteral("%1/%2.svg").arg(QLatin1String(kSvgDir), name);
}

std::vector<TSvgPicture> SvgPictures() {
    const QString logo = QLatin1String(kLogoRecording);
    return {{logo, SvgPath(logo), true},
            {QLatin1String(kProgramIconRecording), SvgPath(logo), false, true}};
}

QRect SvgPictureBox(const TSvgPicture& picture) {
    if (picture.InLogoBox) return {QPoint(0, 0), kLogoBox};
    // Whole pixels, as a widget's size is, with the drawing fitted into them.
    const QSizeF size = ProgramIconViewBox().size();
    return {0, 0, qCeil(size.width()), qCeil(size.height())};
}

void DrawSvgPicture(const TSvgPicture& picture, QPainter& painter) {
    QSvgRenderer renderer(picture.SvgPath);
    if (!renderer.isValid()) return;
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    painter.setRenderHint(QPainter::Antialiasing);
    if (picture.InLogoBox) {
        renderer.render(&painter, DrawingRect(kLogoBox, renderer.viewBoxF()));
        return;
    }
    if (picture.Icon) renderer.setViewBox(ProgramIconViewBox());
    renderer.render(&painter, QRectF(SvgPictureBox(picture)));
}

QPicture RecordSvgPicture(const TSvgPicture& picture) {
    QPicture recording(kRecordingFormat);
    // Set before painting so that the box, not the drawing's extent, is what is saved.
    recording.setBoundingRect(SvgPictureBox(picture));
    QPainter painter(&recording);
    DrawSvgPicture(picture, painter);
    painter.end();
    return recording;
}

QByteArray RecordingBytes(const QPicture& recording) {
    return QByteArray(recording.data(), recording.size());
}

QRectF ProgramIconViewBox() {
    const QRectF logo = ViewBox(SvgPath(QLatin1String(kLogoRecording)));
    const qreal side = qMax(logo.width(), logo.height());
    QRectF square(0, 0, side, side);
    square.moveCenter(logo.center());
    return square;
}

}  // namespace drill
