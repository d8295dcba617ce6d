#include "ui/formulas/formula_font.h"

#include <QFile>
#include <QPainterPath>
#include <algorithm>
#include <string_view>

namespace drill {

namespace {

std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// Windows loads a font from memory through its own engines: GDI (the default hinting) draws
// the formulas thin and washed out at 1x, DirectWrite without hinting as FreeType does here.
constexpr QFont::HintingPreference kHinting =
#ifdef Q_OS_WIN
    QFont::PreferNoHinting;
#else
    QFont::PreferDefaultHinting;
#endif

}  // namespace

const TFormulaFont& TFormulaFont::Instance() {
    static const TFormulaFont font;
    return font;
}

TFormulaFont::TFormulaFont() : Hinting(kHinting) {
    QFile file(":/formulas/latinmodern-math.otf");
    if (!file.open(QIODevice::ReadOnly)) return;
    Bytes = file.readAll();
    QRawFont probe(Bytes, 16, Hinting);
    if (!probe.isValid()) {
        // A platform engine that refuses the face: the same face without hinting.
        Hinting = QFont::PreferNoHinting;
        probe = QRawFont(Bytes, 16, Hinting);
        if (!probe.isValid()) return;
    }
    const auto math = ReadMathTable(View(probe.fontTable("MATH")));
    if (!math) return;
    Math = *math;
    ScriptForms = ReadScriptStyleAlternates(View(probe.fontTable("GSUB")));
    UnitsPerEm = static_cast<int>(probe.unitsPerEm());
    Design = QRawFont(Bytes, UnitsPerEm, QFont::PreferNoHinting);
    Valid = UnitsPerEm > 0 && Design.isValid();
}

const QRawFont& TFormulaFont::at(qreal pixelSize) const {
    auto found = Sizes.find(pixelSize);
    if (found == Sizes.end()) found = Sizes.emplace(pixelSize, QRawFont(Bytes, pixelSize, Hinting)).first;
    return found->second;
}

quint32 TFormulaFont::glyph(char32_t codePoint, int scriptLevel) const {
    const char32_t text[1] = {codePoint};
    const QString string = QString::fromUcs4(text, 1);
    const QList<quint32> glyphs = at(16).glyphIndexesForString(string);
    if (glyphs.size() != 1 || glyphs[0] == 0) return 0;
    quint32 glyph = glyphs[0];
    if (scriptLevel > 0) {
        const auto forms = ScriptForms.find(static_cast<std::uint16_t>(glyph));
        if (forms != ScriptForms.end() && !forms->second.empty()) {
            glyph = forms->second[std::min<std::size_t>(static_cast<std::size_t>(scriptLevel), forms->second.size()) - 1];
        }
    }
    return glyph;
}

qreal TFormulaFont::italicsCorrection(quint32 glyph) const {
    const auto found = Math.ItalicsCorrection.find(static_cast<std::uint16_t>(glyph));
    return found == Math.ItalicsCorrection.end() ? 0 : found->second;
}

qreal TFormulaFont::advance(quint32 glyph) const {
    auto found = Measures.find(glyph);
    if (found == Measures.end()) {
        const QList<QPointF> advances =
            Design.advancesForGlyphIndexes(QList<quint32>{glyph}, QRawFont::UseDesignMetrics);
        const qreal width = advances.isEmpty() ? 0 : advances[0].x();
        found = Measures.emplace(glyph, std::pair(width, Design.pathForGlyph(glyph).boundingRect()))
                    .first;
    }
    return found->second.first;
}

QRectF TFormulaFont::ink(quint32 glyph) const {
    advance(glyph);
    return Measures.at(glyph).second;
}

}  // namespace drill
