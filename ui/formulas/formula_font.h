#pragma once

#include <QByteArray>
#include <QRawFont>
#include <map>
#include <vector>

#include "ui/formulas/open_type_math.h"

namespace drill {

// The formulas' face, Latin Modern Math, compiled in as a subset of the glyphs the formulas
// use (see CMakeLists.txt here), with its MATH table and its script-size glyphs read once.
class TFormulaFont {
public:
    // The program's one copy; isValid() false if the font could not be loaded.
    static const TFormulaFont& Instance();

    bool isValid() const { return Valid; }
    const TMathTable& math() const { return Math; }
    int unitsPerEm() const { return UnitsPerEm; }

    // The face at `pixelSize` pixels to the em, made once per size.
    const QRawFont& at(qreal pixelSize) const;
    // The glyph of `codePoint`, in its form for script level 0, 1 or 2; 0 if the font has none.
    quint32 glyph(char32_t codePoint, int scriptLevel) const;
    qreal italicsCorrection(quint32 glyph) const;  // in design units
    // Its advance and its outline's bounding box (y down from the baseline) in design units,
    // as TeX measures a glyph: hinted bounds at a pixel size are off by fractions of a pixel.
    qreal advance(quint32 glyph) const;
    QRectF ink(quint32 glyph) const;

private:
    TFormulaFont();

    QByteArray Bytes;
    QFont::HintingPreference Hinting;
    bool Valid = false;
    int UnitsPerEm = 1000;
    TMathTable Math;
    std::map<std::uint16_t, std::vector<std::uint16_t>> ScriptForms;
    mutable std::map<qreal, QRawFont> Sizes;
    QRawFont Design;  // unhinted, one pixel to the design unit
    mutable std::map<quint32, std::pair<qreal, QRectF>> Measures;
};

}  // namespace drill
