#pragma once

#include <QImage>

#include "ui/pictures/picture_catalogue.h"

namespace drill {

// RenderPicture(info, devicePixelRatio), drawn once per picture and screen scale and shared by
// every box that shows it (images share their pixels when copied).
QImage SharedPicture(const TPictureInfo& info, qreal devicePixelRatio);

}  // namespace drill
