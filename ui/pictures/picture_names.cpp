#include "ui/pictures/picture_names.h"

namespace drill {

QString PictureName(TPictureId id) {
    return QStringLiteral("P%1").arg(static_cast<int>(id), 2, 10, QLatin1Char('0'));
}

}  // namespace drill
