#pragma once

#include <QString>
#include <span>

#include "engine/picture_id.h"

namespace drill {

// One picture as the windows place it: the box it stands in. A symbol or formula is composed
// from its TeX (engine/picture_tex.h) and centred in the box (picture_render.h); the logo's
// recording is made for the box.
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
