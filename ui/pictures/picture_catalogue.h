#pragma once

#include <QString>
#include <span>

#include "engine/picture_id.h"

namespace drill {

// One picture as the windows place it: the box it stands in. How it is typeset is the
// generator's (tools/pictures/), which records it in this box; the program draws the recording.
struct TPictureInfo {
    TPictureId Id;
    int Width;  // logical pixels
    int Height;
};

std::span<const TPictureInfo> PictureCatalogue();  // every picture, in id order
const TPictureInfo& PictureInfo(TPictureId id);

// Czech words for screen readers: a symbol's or formula's spoken name from the glossary
// (engine/glossary.cpp), or what the logo shows.
QString PictureSpokenText(TPictureId id);

}  // namespace drill
