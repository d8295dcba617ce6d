#pragma once

#include <QDataStream>
#include <QPicture>
#include <QString>

namespace drill {

// The program draws its logo (in its box and as the icon) from recordings: the logo's SVG in
// svg/ played once into a QPicture by the build-time tool in tools/pictures/ (record.sh), and
// committed in recorded/. Replaying paths is vector drawing at any scale and needs no SVG
// renderer at run time, so the program runs with Qt Widgets alone. Symbols and formulas are
// not recorded: the program composes them from their TeX (ui/formulas/).

// The stream version every recording is written with. Pinned rather than the running Qt's
// own, so that a recording made on one machine reads the same on any Qt 6 (QPicture refuses a
// newer version than its own).
inline constexpr int kRecordingFormat = QDataStream::Qt_6_0;

// The logo in its box of the main window (logo_view.h); the course's material numbered it
// first, and its SVG in svg/ and its recording in recorded/ keep that name.
inline constexpr const char* kLogoRecording = "P01";
// The logo on a square canvas, for the program's icon; a recording of its own, from the
// logo's SVG.
inline constexpr const char* kProgramIconRecording = "icon";

inline constexpr const char* kRecordingDir = ":/pictures";
inline constexpr const char* kRecordingSuffix = ".qpic";

QString RecordingPath(const QString& name);  // "icon" -> ":/pictures/icon.qpic"

// The recording called `name`, read once. Its boundingRect() is the box it
// was placed in, in logical pixels from (0, 0); an unknown name gives an empty picture.
const QPicture& Recording(const QString& name);

}  // namespace drill
