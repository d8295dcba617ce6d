#include "ui/formulas/open_type_math.h"

namespace drill {

namespace {

// A bounds-checked big-endian reader of one table; a read past its end throws TCutShort.
struct TCutShort {};

class TReader {
public:
    explicit TReader(std::string_view bytes) : Bytes(bytes) {}

    std::uint16_t U16(std::size_t at) const {
        if (at + 2 > Bytes.size()) throw TCutShort{};
        return static_cast<std::uint16_t>((static_cast<unsigned char>(Bytes[at]) << 8) |
                                          static_cast<unsigned char>(Bytes[at + 1]));
    }
    int S16(std::size_t at) const { return static_cast<std::int16_t>(U16(at)); }
    std::uint32_t U32(std::size_t at) const {
        return (static_cast<std::uint32_t>(U16(at)) << 16) | U16(at + 2);
    }
    std::string_view Tag(std::size_t at) const {
        if (at + 4 > Bytes.size()) throw TCutShort{};
        return Bytes.substr(at, 4);
    }

    // The glyphs of a coverage table, in coverage index order.
    std::vector<std::uint16_t> Coverage(std::size_t at) const {
        std::vector<std::uint16_t> glyphs;
        const std::uint16_t format = U16(at);
        const std::uint16_t count = U16(at + 2);
        if (format == 1) {
            for (std::size_t i = 0; i < count; ++i) glyphs.push_back(U16(at + 4 + 2 * i));
        } else if (format == 2) {
            for (std::size_t i = 0; i < count; ++i) {
                const std::size_t range = at + 4 + 6 * i;
                const std::uint16_t first = U16(range), last = U16(range + 2);
                if (last < first || last - first > 0x4000) throw TCutShort{};
                for (std::uint32_t g = first; g <= last; ++g) glyphs.push_back(static_cast<std::uint16_t>(g));
            }
        } else {
            throw TCutShort{};
        }
        return glyphs;
    }

private:
    std::string_view Bytes;
};

void ReadConstants(const TReader& in, std::size_t at, TMathConstants& c) {
    c.ScriptPercentScaleDown = in.S16(at);
    c.ScriptScriptPercentScaleDown = in.S16(at + 2);
    // Then two 16-bit minimum heights, and from byte 8 the MathValueRecords of 4 bytes each,
    // in the order of the table's definition.
    const auto value = [&](int index) { return in.S16(at + 8 + 4 * static_cast<std::size_t>(index)); };
    c.AxisHeight = value(1);
    c.SubscriptShiftDown = value(4);
    c.SubscriptTopMax = value(5);
    c.SubscriptBaselineDropMin = value(6);
    c.SuperscriptShiftUp = value(7);
    c.SuperscriptShiftUpCramped = value(8);
    c.SuperscriptBottomMin = value(9);
    c.SuperscriptBaselineDropMax = value(10);
    c.SubSuperscriptGapMin = value(11);
    c.SuperscriptBottomMaxWithSubscript = value(12);
    c.SpaceAfterScript = value(13);
    c.FractionNumeratorShiftUp = value(28);
    c.FractionNumeratorDisplayStyleShiftUp = value(29);
    c.FractionDenominatorShiftDown = value(30);
    c.FractionDenominatorDisplayStyleShiftDown = value(31);
    c.FractionNumeratorGapMin = value(32);
    c.FractionNumDisplayStyleGapMin = value(33);
    c.FractionRuleThickness = value(34);
    c.FractionDenominatorGapMin = value(35);
    c.FractionDenomDisplayStyleGapMin = value(36);
    c.RadicalVerticalGap = value(45);
    c.RadicalDisplayStyleVerticalGap = value(46);
    c.RadicalRuleThickness = value(47);
    c.RadicalExtraAscender = value(48);
    c.RadicalKernBeforeDegree = value(49);
    c.RadicalKernAfterDegree = value(50);
    c.RadicalDegreeBottomRaisePercent = in.S16(at + 8 + 4 * 51);
}

void ReadItalics(const TReader& in, std::size_t glyphInfo, TMathTable& table) {
    const std::uint16_t offset = in.U16(glyphInfo);
    if (offset == 0) return;
    const std::size_t at = glyphInfo + offset;
    const auto glyphs = in.Coverage(at + in.U16(at));
    const std::uint16_t count = in.U16(at + 2);
    for (std::size_t i = 0; i < count && i < glyphs.size(); ++i) {
        table.ItalicsCorrection[glyphs[i]] = in.S16(at + 4 + 4 * i);
    }
}

void ReadVariants(const TReader& in, std::size_t at, TMathTable& table) {
    table.MinConnectorOverlap = in.U16(at);
    const auto glyphs = in.Coverage(at + in.U16(at + 2));
    const std::uint16_t count = in.U16(at + 6);
    for (std::size_t i = 0; i < count && i < glyphs.size(); ++i) {
        const std::size_t construction = at + in.U16(at + 10 + 2 * i);
        const std::uint16_t variants = in.U16(construction + 2);
        auto& list = table.VerticalVariants[glyphs[i]];
        for (std::size_t v = 0; v < variants; ++v) {
            list.push_back({in.U16(construction + 4 + 4 * v), in.U16(construction + 6 + 4 * v)});
        }
        if (const std::uint16_t assembly = in.U16(construction); assembly != 0) {
            // After the assembly's italics correction (a 4-byte value record), its parts.
            const std::size_t parts = construction + assembly;
            auto& pieces = table.VerticalAssemblies[glyphs[i]];
            for (std::size_t p = 0; p < in.U16(parts + 4); ++p) {
                const std::size_t part = parts + 6 + 10 * p;
                pieces.push_back({in.U16(part), in.U16(part + 2), in.U16(part + 4), in.U16(part + 6),
                                  (in.U16(part + 8) & 1) != 0});
            }
        }
    }
}

}  // namespace

std::optional<TMathTable> ReadMathTable(std::string_view bytes) {
    try {
        const TReader in(bytes);
        if (in.U16(0) != 1) return std::nullopt;
        TMathTable table;
        ReadConstants(in, in.U16(4), table.Constants);
        if (in.U16(6) != 0) ReadItalics(in, in.U16(6), table);
        if (in.U16(8) != 0) ReadVariants(in, in.U16(8), table);
        return table;
    } catch (const TCutShort&) {
        return std::nullopt;
    }
}

std::map<std::uint16_t, std::vector<std::uint16_t>> ReadScriptStyleAlternates(std::string_view bytes) {
    std::map<std::uint16_t, std::vector<std::uint16_t>> alternates;
    try {
        const TReader in(bytes);
        const std::size_t features = in.U16(6), lookups = in.U16(8);
        const std::uint16_t featureCount = in.U16(features);
        for (std::size_t f = 0; f < featureCount; ++f) {
            const std::size_t record = features + 2 + 6 * f;
            if (in.Tag(record) != "ssty") continue;
            const std::size_t feature = features + in.U16(record + 4);
            const std::uint16_t lookupCount = in.U16(feature + 2);
            for (std::size_t l = 0; l < lookupCount; ++l) {
                const std::size_t lookup = lookups + in.U16(lookups + 2 + 2 * in.U16(feature + 4 + 2 * l));
                const std::uint16_t lookupType = in.U16(lookup);
                const std::uint16_t subtables = in.U16(lookup + 4);
                for (std::size_t s = 0; s < subtables; ++s) {
                    std::size_t sub = lookup + in.U16(lookup + 6 + 2 * s);
                    std::uint16_t type = lookupType;
                    if (type == 7) {  // an extension: the real subtable lies further
                        type = in.U16(sub + 2);
                        sub += in.U32(sub + 4);
                    }
                    const auto glyphs = in.Coverage(sub + in.U16(sub + 2));
                    if (type == 1 && in.U16(sub) == 1) {
                        for (std::uint16_t g : glyphs) {
                            alternates[g] = {static_cast<std::uint16_t>(g + in.S16(sub + 4))};
                        }
                    } else if (type == 1 && in.U16(sub) == 2) {
                        for (std::size_t i = 0; i < glyphs.size() && i < in.U16(sub + 4); ++i) {
                            alternates[glyphs[i]] = {in.U16(sub + 6 + 2 * i)};
                        }
                    } else if (type == 3) {
                        for (std::size_t i = 0; i < glyphs.size() && i < in.U16(sub + 4); ++i) {
                            const std::size_t set = sub + in.U16(sub + 6 + 2 * i);
                            auto& list = alternates[glyphs[i]];
                            list.clear();
                            for (std::size_t a = 0; a < in.U16(set); ++a) list.push_back(in.U16(set + 2 + 2 * a));
                        }
                    }
                }
            }
        }
    } catch (const TCutShort&) {
        return {};
    }
    return alternates;
}

}  // namespace drill
