#pragma once

#include <QString>
#include <string>
#include <vector>

#include "engine/picture_id.h"

namespace drill {

// The worked solution's formulas, typeset and recorded beside the catalogue's pictures.

// A step's formula with the task's numbers put in, typeset from the step's TeX in the task
// data (exercises/).
struct TWorkedPicture {
    QString Name;  // WorkedPictureName
    std::string Tex;
    std::string Spoken;
};
std::vector<TWorkedPicture> WorkedPictures();  // every task's, in task and step order

// The steps' general formulas as the worked solution shows them: their catalogue pictures
// recorded again at kWorkedTypeSize. Each formula that is some step's answer, once, in id order.
std::vector<TPictureId> WorkedGeneralFormulas();

}  // namespace drill
