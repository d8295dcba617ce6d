#pragma once

#include "engine/picture_id.h"

namespace drill {

// The TeX of a catalogue picture: what the formula composer (tex_parser.h) reads and what
// tools/pictures/generate.mjs typesets the recorded picture from; empty for the logo, which
// is drawn by hand. Each SVG's first line repeats it, so that the tests spot an SVG older
// than the table.
const char* PictureTex(TPictureId id);

}  // namespace drill
