#pragma once

#include <QString>
#include <QtGlobal>
#include <span>
#include <string>
#include <vector>

#include "engine/picture_id.h"

namespace drill {

// What a picture shows, which decides the size its letters are set at.
enum class TPictureKind {
    Logo,     // drawn for its box
    Symbol,   // beside a value box
    Formula,  // beside a step box
};

// Letters of neighbouring pictures have one size: every symbol is set at one type size and
// every formula at another, in pixels per em of the formula face. A picture whose box is too
// small for it at that size is drawn just small enough to fit.
inline constexpr qreal kSymbolTypeSize = 14;
inline constexpr qreal kFormulaTypeSize = 15.5;
qreal TypeSize(TPictureKind kind);
// The worked solution sets both its formula columns, each step's general formula and the same
// formula with the task's numbers put in, at one type size of their own, outside any box.
inline constexpr qreal kWorkedTypeSize = 18;

// One picture: everything that the generator, the resources, the drawing and the tests know
// about it comes from this row.
struct TPictureInfo {
    TPictureId Id;
    TPictureKind Kind;
    int Width;  // logical pixels
    int Height;
    const char* Tex;  // empty for the logo, which is drawn by hand rather than typeset
};

std::span<const TPictureInfo> PictureCatalogue();
const TPictureInfo& PictureInfo(TPictureId id);

// Czech words for screen readers: a symbol's or formula's spoken name from the glossary
// (engine/glossary.cpp), or what the logo shows.
QString PictureSpokenText(TPictureId id);

// The worked solution's formulas with a task's numbers put in: one per step row, typeset from
// the step's TeX in the task data (exercises/) like the catalogue's pictures.
struct TWorkedPicture {
    QString Name;
    std::string Tex;
    std::string Spoken;
};
std::vector<TWorkedPicture> WorkedPictures();  // every task's, in task and step order
// The steps' general formulas as the worked solution shows them: their catalogue pictures
// recorded again at kWorkedTypeSize. Each formula that is some step's answer, once, in id order.
std::vector<TPictureId> WorkedGeneralFormulas();

}  // namespace drill
