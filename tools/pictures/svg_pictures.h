#pragma once

// The logo drawn from its SVG, which only the build has: Qt Svg is needed to record and test
// it, not to run. The recorder plays the SVG into the QPicture that the program replays, and
// the tests compare the two. (Symbols and formulas are composed by the program itself.)

#include <QByteArray>
#include <QPainter>
#include <QPicture>
#include <QRect>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

namespace drill {

// One recording the program draws: the logo in its box, or the logo on the icon's
// square.
struct TSvgPicture {
    QString Name;  // its SVG's and its recording's name
    QString SvgPath;
    bool InLogoBox;     // placed in the main window's box (logo_view.h)
    bool Icon = false;  // the logo on a square
};

// Every recording the program draws, each once.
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

// The logo's SVG viewBox grown to a square about its centre: the program icon's canvas.
QRectF ProgramIconViewBox();

}  // namespace drill
