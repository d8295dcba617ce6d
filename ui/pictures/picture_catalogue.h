#pragma once

#include <QSize>
#include <QString>
#include <span>
#include <string_view>

namespace drill {

// One picture as the windows place it: what it shows and the box it stands in. A symbol or
// formula is composed from its TeX (engine/glossary.h) and centred in the box
// (picture_render.h); the logo's recording is made for the box.
struct TPictureInfo {
    std::string_view Tex;  // empty for the logo
    int Width;             // logical pixels
    int Height;

    bool isLogo() const { return Tex.empty(); }
    QSize size() const { return {Width, Height}; }
};

// The course's symbols and formulas that stand in a box of their own, one per TeX. A letter
// has none: it takes the whole pixels of its glyph, and so does a symbol of a teacher's own.
std::span<const TPictureInfo> SymbolPictures();
const TPictureInfo& LogoPicture();
// The picture of the symbol or formula `tex`; nullptr for one without a box.
const TPictureInfo* FindPicture(std::string_view tex);

// Czech words for screen readers: a symbol's or formula's spoken name from the glossary
// (engine/glossary.cpp), or what the logo shows.
QString PictureSpokenText(const TPictureInfo& info);

}  // namespace drill
