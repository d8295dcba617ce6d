#pragma once

#include <QImage>

#include "engine/picture_id.h"

namespace drill {

// A catalogue picture drawn from its recording: its box × devicePixelRatio, white glyphs on a
// transparent ground, so that it sits on whatever window shows it.
QImage RenderPicture(TPictureId id, qreal devicePixelRatio);

}  // namespace drill
