#include "ui/pictures/picture_names.h"

namespace drill {

QString PictureName(TPictureId id) {
    return QStringLiteral("P%1").arg(static_cast<int>(id), 2, 10, QLatin1Char('0'));
}

QString WorkedPictureName(int task, std::size_t step) {
    return QStringLiteral("W%1-%2").arg(task).arg(step + 1);
}

QString WorkedGeneralFormulaName(TPictureId id) { return "W-" + PictureName(id); }

}  // namespace drill
