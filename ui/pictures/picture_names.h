#pragma once

#include <QString>
#include <cstddef>

#include "engine/picture_id.h"

namespace drill {

// What each picture is called. A picture's SVG in svg/ and its recording in recorded/ share
// the name; the generator writes them under it and the windows ask for them by it.

QString PictureName(TPictureId id);  // a catalogue picture: P06 -> "P06"
// The worked solution's formula of a step with the task's numbers put in, the step counted
// from 0: task 2, step 0 -> "W2-1".
QString WorkedPictureName(int task, std::size_t step);
// A step's general formula as the worked solution shows it, recorded again from the catalogue
// picture's SVG: P06 -> "W-P06".
QString WorkedGeneralFormulaName(TPictureId id);

// The logo on a square canvas, for the program's icon; a recording of its own, from the
// logo's SVG.
inline constexpr const char* kProgramIconRecording = "icon";

}  // namespace drill
