#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <span>

#include "engine/picture_id.h"

namespace drill {

// One picture: everything that the generator, the resources, the drawing and the tests know
// about it comes from this row.
struct TPictureInfo {
    TPictureId Id;
    int Width;  // logical pixels
    int Height;
    const char* Tex;     // empty for the logo, which is drawn by hand rather than typeset
    const char* Spoken;  // UTF-8 Czech words for screen readers; a short name for a symbol
};

std::span<const TPictureInfo> PictureCatalogue();
const TPictureInfo& PictureInfo(TPictureId id);

QString PictureName(TPictureId id);          // "P06"
QString PictureResourcePath(TPictureId id);  // ":/pictures/P06.svg"
inline constexpr const char* kPictureResourceDir = ":/pictures";
QString PictureSpokenText(TPictureId id);

// Where the drawing lands inside the picture, in logical pixels: as large as fits inside a
// one-pixel margin (the logo fills its box), aspect ratio kept, centred.
QRectF PictureDrawingRect(TPictureId id);

// Catalogue size × devicePixelRatio, white glyphs on a transparent ground, so that a picture
// sits on whatever window shows it.
QImage RenderPicture(TPictureId id, qreal devicePixelRatio);

}  // namespace drill
