#pragma once

#include <QImage>

#include "engine/picture_id.h"

namespace drill {

// RenderPicture(id, devicePixelRatio), drawn once per picture and screen scale and shared by
// every box that shows it (images share their pixels when copied).
QImage SharedPicture(TPictureId id, qreal devicePixelRatio);

}  // namespace drill
