#include "ui/pictures/picture_catalogue.h"

#include <array>

#include "engine/glossary.h"

namespace drill {

namespace {

using enum TPictureId;

constexpr const char* kLogoSpoken = "logo, tři bloky zapojené za sebou";

// Each box is as large as the room the windows' layouts give the picture.
constexpr std::array<TPictureInfo, kPictureCount> kCatalogue{{
    {P01, 181, 75}, {P02, 21, 25},  {P03, 21, 25},  {P04, 22, 25},  {P05, 22, 25},  {P06, 70, 29},
    {P07, 77, 25},  {P08, 78, 25},  {P09, 69, 29},  {P10, 57, 48},  {P11, 9, 15},   {P12, 17, 16},
    {P13, 17, 16},  {P14, 12, 16},  {P15, 156, 49}, {P16, 52, 46},  {P17, 145, 28}, {P18, 115, 37},
    {P19, 133, 33}, {P20, 18, 19},  {P21, 15, 21},  {P22, 120, 54}, {P23, 60, 49},  {P24, 84, 78},
    {P25, 120, 31}, {P26, 133, 34}, {P27, 54, 32},  {P28, 78, 53},  {P29, 106, 34}, {P30, 60, 55},
    {P31, 102, 52},
}};

constexpr bool RowsFollowIds() {
    for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
        if (static_cast<std::size_t>(kCatalogue[i].Id) != i + 1) return false;
    }
    return true;
}
static_assert(RowsFollowIds(), "PictureInfo indexes the table by id");

}  // namespace

std::span<const TPictureInfo> PictureCatalogue() { return kCatalogue; }

const TPictureInfo& PictureInfo(TPictureId id) {
    return kCatalogue.at(static_cast<std::size_t>(id) - 1);
}

QString PictureSpokenText(TPictureId id) {
    // Symbols and formulas are read as the glossary names them, so the words a screen reader
    // says and the words of an explanation cannot drift apart.
    if (const TTerm* term = FindTerm(id)) return QString::fromUtf8(term->Spoken);
    return QString::fromUtf8(kLogoSpoken);
}

}  // namespace drill
