#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace drill {

// The parts of an OpenType font's MATH table the formula layout uses, in font design units.
// Names follow the OpenType MATH table's own, so each can be looked up in the font
// format's documentation.
struct TMathConstants {
    int ScriptPercentScaleDown = 70;
    int ScriptScriptPercentScaleDown = 50;
    int AxisHeight = 0;
    int SubscriptShiftDown = 0;
    int SubscriptTopMax = 0;
    int SubscriptBaselineDropMin = 0;
    int SuperscriptShiftUp = 0;
    int SuperscriptShiftUpCramped = 0;
    int SuperscriptBottomMin = 0;
    int SuperscriptBaselineDropMax = 0;
    int SubSuperscriptGapMin = 0;
    int SuperscriptBottomMaxWithSubscript = 0;
    int SpaceAfterScript = 0;
    int FractionNumeratorShiftUp = 0;
    int FractionNumeratorDisplayStyleShiftUp = 0;
    int FractionDenominatorShiftDown = 0;
    int FractionDenominatorDisplayStyleShiftDown = 0;
    int FractionNumeratorGapMin = 0;
    int FractionNumDisplayStyleGapMin = 0;
    int FractionRuleThickness = 0;
    int FractionDenominatorGapMin = 0;
    int FractionDenomDisplayStyleGapMin = 0;
    int RadicalVerticalGap = 0;
    int RadicalDisplayStyleVerticalGap = 0;
    int RadicalRuleThickness = 0;
    int RadicalExtraAscender = 0;
    int RadicalKernBeforeDegree = 0;
    int RadicalKernAfterDegree = 0;
    int RadicalDegreeBottomRaisePercent = 0;
};

struct TGlyphVariant {
    std::uint16_t Glyph = 0;
    int Advance = 0;  // its full height, in design units
};

// One piece of a glyph built from parts when even its largest size variant is too small: the
// ends, the middle, and extenders repeated as often as the height needs.
struct TGlyphPart {
    std::uint16_t Glyph = 0;
    int StartConnector = 0;  // how far it may overlap the part before it
    int EndConnector = 0;    // and the part after it
    int FullAdvance = 0;     // its height
    bool Extender = false;
};

struct TMathTable {
    TMathConstants Constants;
    std::map<std::uint16_t, int> ItalicsCorrection;
    // Each glyph that grows vertically: its size variants, smallest (itself) first.
    std::map<std::uint16_t, std::vector<TGlyphVariant>> VerticalVariants;
    // Their parts from the bottom up, for those that can be built taller still.
    std::map<std::uint16_t, std::vector<TGlyphPart>> VerticalAssemblies;
    int MinConnectorOverlap = 0;
};

// Reads a MATH table; nothing if it is cut short or not one. Offsets outside the table count
// as cut short, so that no byte beyond it is read.
std::optional<TMathTable> ReadMathTable(std::string_view table);

// The script-size forms of a GSUB table's 'ssty' feature: for each glyph, its alternates for
// the first and the second script level.
std::map<std::uint16_t, std::vector<std::uint16_t>> ReadScriptStyleAlternates(std::string_view gsub);

}  // namespace drill
