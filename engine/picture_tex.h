#pragma once

#include "engine/picture_id.h"

namespace drill {

// The TeX of a catalogue picture, which the program's formula composer (tex_parser.h,
// ui/formulas/) sets whenever the picture is shown; empty for the logo, which is drawn by hand.
const char* PictureTex(TPictureId id);

}  // namespace drill
