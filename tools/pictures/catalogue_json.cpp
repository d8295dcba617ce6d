// Prints every picture to typeset as JSON for the SVG generator, so that the catalogue
// (ui/pictures/picture_catalogue.cpp) stays the only list of the pictures,
// engine/picture_tex.cpp the only place of their TeX, and the step rows of the tasks the only
// place that holds the worked solution's formulas.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

#include "engine/picture_tex.h"
#include "tools/pictures/worked_pictures.h"
#include "ui/pictures/picture_catalogue.h"
#include "ui/pictures/picture_names.h"

int main() {
    QJsonArray rows;
    for (const drill::TPictureInfo& info : drill::PictureCatalogue()) {
        rows.append(QJsonObject{
            {"name", drill::PictureName(info.Id)},
            {"width", info.Width},
            {"height", info.Height},
            {"tex", QString::fromUtf8(drill::PictureTex(info.Id))},
        });
    }
    // The worked solution's formulas, typeset alike; their TeX lives with the tasks' steps.
    for (const drill::TWorkedPicture& worked : drill::WorkedPictures()) {
        rows.append(QJsonObject{
            {"name", worked.Name},
            {"tex", QString::fromStdString(worked.Tex)},
        });
    }
    const QByteArray json = QJsonDocument(rows).toJson();
    std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
    return 0;
}
