#pragma once

#include <QString>

#include "engine/picture_id.h"

namespace drill {

// What each picture is called: the logo's SVG in svg/ and its recording in recorded/ are named
// so, and the tools label the pictures with it.

QString PictureName(TPictureId id);  // a catalogue picture: P06 -> "P06"

// The logo on a square canvas, for the program's icon; a recording of its own, from the
// logo's SVG.
inline constexpr const char* kProgramIconRecording = "icon";

}  // namespace drill
