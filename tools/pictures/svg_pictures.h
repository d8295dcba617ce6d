#pragma once

// The pictures drawn from their SVGs, which only the build has: Qt Svg is needed to build and
// test, not to run. The recorder plays each SVG into the QPicture that the program replays, and
// the tests compare the two.

#include <QByteArray>
#include <QPainter>
#include <QPicture>
#include <QRect>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

#include "engine/picture_id.h"

namespace drill {

// One picture the program draws: a catalogue picture in its box, a worked-solution formula (with
// the task's numbers, or a step's general formula) at the worked solution's type size, or the
// logo on the icon's square.
struct TSvgPicture {
    QString Name;  // its SVG's and its recording's name
    QString SvgPath;
    std::optional<TPictureId> Catalogue;  // placed in the catalogue's box
    bool Icon = false;                    // the logo on a square
};

// Every picture the program draws, each once.
std::vector<TSvgPicture> SvgPictures();

inline constexpr const char* kSvgDir = ":/svg";  // every SVG of ui/pictures/svg/
QString SvgPath(const QString& name);            // "P06" -> ":/svg/P06.svg"

// The box the picture is placed in, in logical pixels from (0, 0); the recording keeps it as its
// boundingRect().
QRect SvgPictureBox(const TSvgPicture& picture);

// Draws the SVG placed in its box, in the painter's logical pixels, as the program draws the
// recording.
void DrawSvgPicture(const TSvgPicture& picture, QPainter& painter);

// DrawSvgPicture recorded, at the pinned stream version.
QPicture RecordSvgPicture(const TSvgPicture& picture);

// The bytes a recording is saved as.
QByteArray RecordingBytes(const QPicture& recording);

// Where a catalogue picture's drawing lands inside its box, in logical pixels: at its kind's
// type size, or as large as fits where that is too large (the logo fills its box), aspect ratio
// kept, centred.
QRectF PictureDrawingRect(TPictureId id);

// The logo's SVG viewBox grown to a square about its centre: the program icon's canvas.
QRectF ProgramIconViewBox();

}  // namespace drill
