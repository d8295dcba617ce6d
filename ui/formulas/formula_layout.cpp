#include "ui/formulas/formula_layout.h"

#include <QGlyphRun>
#include <cmath>
#include <algorithm>
#include <limits>
#include <map>

#include "ui/formulas/formula_font.h"

namespace drill {

namespace {

using enum TFormulaKind;

constexpr char32_t kRadicalSign = U'\u221A';
// TeX's \delimiterfactor and \delimitershortfall: a bracket covers at least 90.1 % of what it
// holds, and comes short of it by at most half an em.
constexpr qreal kDelimiterFactor = 0.901;
constexpr qreal kDelimiterShortfall = 0.5;
// TeX's \nulldelimiterspace, 1.2 pt at 10 pt, in ems of the formula's size: the empty
// delimiters either side of a fraction keep its neighbours off the bar, which is exactly as
// long as the wider of numerator and denominator. It is a length, the same in scripts.
constexpr qreal kNullDelimiterSpace = 0.12;

// The letters of the Mathematical Italic alphabets, which TeX follows by their italic
// correction; upright letters, digits and signs get none.
bool Slanted(char32_t c) {
    return (c >= U'\U0001D434' && c <= U'\U0001D467') || c == U'\u210E' ||
           (c >= U'\U0001D6FC' && c <= U'\U0001D714');
}

// TeX's styles: display, text, script and scriptscript, each also cramped (exponents lower).
struct TStyle {
    int Level = 0;  // 0 display and text, 1 script, 2 scriptscript
    bool Display = true;
    bool Cramped = false;

    TStyle Superscript() const { return {std::min(Level + 1, 2), false, Cramped}; }
    TStyle Subscript() const { return {std::min(Level + 1, 2), false, true}; }
    TStyle Numerator() const { return Display ? TStyle{0, false, Cramped} : TStyle{std::min(Level + 1, 2), false, Cramped}; }
    TStyle Denominator() const { TStyle s = Numerator(); s.Cramped = true; return s; }
    TStyle CrampedStyle() const { return {Level, Display, true}; }
};

struct TBox {
    qreal Width = 0;
    qreal Height = 0;
    qreal Depth = 0;
    qreal Italic = 0;      // a lone glyph's italics correction
    bool LoneGlyph = false;
    bool Grown = false;  // brackets larger than the font's own size
    TComposedFormula Content;  // everything in it, its own baseline at y = 0

    // Puts `inner` with its baseline's left end at (x, -raise).
    void Put(TBox&& inner, qreal x, qreal raise) {
        const QPointF shift(x, -raise);
        for (TPlacedGlyph glyph : inner.Content.Glyphs) {
            glyph.Origin += shift;
            glyph.Ink.translate(shift);
            Content.Glyphs.push_back(glyph);
        }
        for (const QRectF& rule : inner.Content.Rules) Content.Rules.push_back(rule.translated(shift));
        for (auto place : inner.Content.Scripts) {
            place.BaseBaseline -= raise;
            place.ScriptBaseline -= raise;
            Content.Scripts.push_back(place);
        }
        for (auto place : inner.Content.Fractions) {
            place.Rule.translate(shift);
            place.Numerator.translate(shift);
            place.Denominator.translate(shift);
            place.Axis -= raise;
            Content.Fractions.push_back(place);
        }
        Content.Missing.insert(Content.Missing.end(), inner.Content.Missing.begin(), inner.Content.Missing.end());
        Height = std::max(Height, inner.Height + raise);
        Depth = std::max(Depth, inner.Depth - raise);
    }

    QRectF Rect(qreal x, qreal raise) const { return {x, -raise - Height, Width, Height + Depth}; }
};

class TLayout {
public:
    TLayout(const TFormulaFont& font, qreal pixelSize) : Font(font), Math(font.math().Constants), PixelSize(pixelSize) {}

    TBox Node(const TFormulaNode& node, TStyle style) {
        switch (node.Kind) {
            case Row: return RowOf(node.Children, style);
            case Glyph: return GlyphOf(node.CodePoint, style);
            case Number: return NumberOf(node.Text, style);
            case Operator: {
                std::vector<char32_t> letters(node.Text.begin(), node.Text.end());
                return Sequence(letters, style);
            }
            case Fraction: return FractionOf(node, style);
            case Radical: return RadicalOf(node, style);
            case Scripts: return ScriptsOf(node, style);
            case Fenced: return FencedOf(node, style);
            case Space: {
                TBox space;
                space.Width = node.Width * Size(style) / 18;
                return space;
            }
            case Upright: return Node(node.Children[0], style);
        }
        return {};
    }

private:
    const TFormulaFont& Font;
    const TMathConstants& Math;
    qreal PixelSize;

    qreal Size(TStyle style) const {
        if (style.Level == 0) return PixelSize;
        const int percent = style.Level == 1 ? Math.ScriptPercentScaleDown : Math.ScriptScriptPercentScaleDown;
        return PixelSize * percent / 100;
    }
    // A MATH constant, in design units, at the style's size.
    qreal Units(int value, TStyle style) const { return value * Size(style) / Font.unitsPerEm(); }

    TBox GlyphBox(quint32 glyph, qreal size) {
        TBox box;
        const qreal scale = size / Font.unitsPerEm();
        const QRectF design = Font.ink(glyph);
        const QRectF ink(design.topLeft() * scale, design.size() * scale);
        box.Width = Font.advance(glyph) * scale;
        box.Height = std::max<qreal>(0, -ink.top());
        box.Depth = std::max<qreal>(0, ink.bottom());
        box.LoneGlyph = true;
        box.Content.Glyphs.push_back({glyph, size, QPointF(0, 0), ink});
        return box;
    }

    TBox GlyphOf(char32_t codePoint, TStyle style) {
        const quint32 glyph = Font.glyph(codePoint, style.Level);
        if (glyph == 0) {
            TBox missing;
            missing.Content.Missing.push_back(codePoint);
            return missing;
        }
        TBox box = GlyphBox(glyph, Size(style));
        if (Slanted(codePoint))
            box.Italic = Font.italicsCorrection(glyph) * Size(style) / Font.unitsPerEm();
        return box;
    }

    TBox Sequence(const std::vector<char32_t>& codePoints, TStyle style) {
        TBox row;
        for (char32_t c : codePoints) {
            TBox glyph = GlyphOf(c, style);
            const qreal width = glyph.Width;
            row.Put(std::move(glyph), row.Width, 0);
            row.Width += width;
        }
        return row;
    }

    TBox NumberOf(const std::string& text, TStyle style) {
        TBox row;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (static_cast<unsigned char>(text[i]) >= 0x80) {  // the thin space between digit groups
                row.Width += 3 * Size(style) / 18;
                i += 2;
                continue;
            }
            TBox glyph = GlyphOf(static_cast<char32_t>(text[i]), style);
            const qreal width = glyph.Width;
            row.Put(std::move(glyph), row.Width, 0);
            row.Width += width;
        }
        return row;
    }

    TBox RowOf(const std::vector<TFormulaNode>& children, TStyle style) {
        const std::vector<int> spaces = RowSpaces(children, style.Level > 0);
        TBox row;
        qreal italic = 0;
        for (std::size_t i = 0; i < children.size(); ++i) {
            row.Width += spaces[i] * Size(style) / 18;
            TBox child = Node(children[i], style);
            // A slanted letter with something after it keeps that off its overhang, as TeX's
            // italic correction does; the last one of a row gets none (a numerator's f is
            // centred by its advance).
            const qreal correction =
                children[i].Kind == Glyph && i + 1 < children.size() ? child.Italic : 0;
            const qreal width = child.Width + correction;
            italic = child.Italic;
            row.Put(std::move(child), row.Width, 0);
            row.Width += width;
        }
        if (children.size() == 1 && children[0].Kind == Glyph) {
            row.LoneGlyph = true;
            row.Italic = italic;
        }
        return row;
    }

    // The TeXbook's Appendix G, rules 18a to 18f, with the MATH table's constants.
    TBox ScriptsOf(const TFormulaNode& node, TStyle style) {
        TBox base = Node(node.Children[0], style);
        const bool hasSub = !node.Children[1].Children.empty();
        const bool hasSup = !node.Children[2].Children.empty();
        TBox sup = hasSup ? Node(node.Children[2], style.Superscript()) : TBox{};
        TBox sub = hasSub ? Node(node.Children[1], style.Subscript()) : TBox{};
        // Scripts of characters (a letter, a number, "ln", an upright T, a closing bracket of
        // the font's size) stand level whatever the characters' height, as TeX sets the
        // scripts of a character: 10^{-6} beside e^{-1}. Those of a built-up base (a fraction,
        // a root, brackets that grew) hang from its top and bottom.
        const TFormulaKind baseKind = node.Children[0].Kind;
        const bool characters = baseKind == Glyph || baseKind == Number || baseKind == Operator ||
                                baseKind == Upright || (baseKind == Fenced && !base.Grown);
        qreal up = 0, down = 0;
        if (!characters) {
            up = base.Height - Units(Math.SuperscriptBaselineDropMax, style);
            down = base.Depth + Units(Math.SubscriptBaselineDropMin, style);
        }
        if (hasSup) {
            const int shift = style.Cramped ? Math.SuperscriptShiftUpCramped : Math.SuperscriptShiftUp;
            up = std::max({up, Units(shift, style), sup.Depth + Units(Math.SuperscriptBottomMin, style)});
        }
        if (hasSub && !hasSup) {
            down = std::max({down, Units(Math.SubscriptShiftDown, style), sub.Height - Units(Math.SubscriptTopMax, style)});
        } else if (hasSub) {
            down = std::max(down, Units(Math.SubscriptShiftDown, style));
            const qreal gap = (up - sup.Depth) - (sub.Height - down);
            const qreal minGap = Units(Math.SubSuperscriptGapMin, style);
            if (gap < minGap) {
                down += minGap - gap;
                const qreal lift = Units(Math.SuperscriptBottomMaxWithSubscript, style) - (up - sup.Depth);
                if (lift > 0) {
                    up += lift;
                    down -= lift;
                }
            }
        }
        // As LuaTeX sets an OpenType math face: the subscript at the base's advance, the
        // superscript past its italic correction, clear of the slant's top.
        TBox box;
        const qreal italic = base.LoneGlyph ? base.Italic : 0;
        const qreal baseWidth = base.Width;
        box.Put(std::move(base), 0, 0);
        qreal width = baseWidth;
        const qreal after = Units(Math.SpaceAfterScript, style);
        if (hasSup) {
            box.Content.Scripts.push_back({0, -up, true});
            width = std::max(width, baseWidth + italic + sup.Width + after);
            box.Put(std::move(sup), baseWidth + italic, up);
        }
        if (hasSub) {
            box.Content.Scripts.push_back({0, down, false});
            width = std::max(width, baseWidth + sub.Width + after);
            box.Put(std::move(sub), baseWidth, -down);
        }
        box.Width = width;
        return box;
    }

    TBox FractionOf(const TFormulaNode& node, TStyle style) {
        if (node.Display) style = TStyle{0, true, style.Cramped};
        TBox num = Node(node.Children[0], style.Numerator());
        TBox den = Node(node.Children[1], style.Denominator());
        const bool display = style.Display;
        const qreal axis = Units(Math.AxisHeight, style);
        const qreal rule = Units(Math.FractionRuleThickness, style);
        qreal up = Units(display ? Math.FractionNumeratorDisplayStyleShiftUp : Math.FractionNumeratorShiftUp, style);
        qreal down = Units(display ? Math.FractionDenominatorDisplayStyleShiftDown : Math.FractionDenominatorShiftDown, style);
        const qreal numGap = Units(display ? Math.FractionNumDisplayStyleGapMin : Math.FractionNumeratorGapMin, style);
        const qreal denGap = Units(display ? Math.FractionDenomDisplayStyleGapMin : Math.FractionDenominatorGapMin, style);
        up += std::max<qreal>(0, numGap - ((up - num.Depth) - (axis + rule / 2)));
        down += std::max<qreal>(0, denGap - ((axis - rule / 2) - (den.Height - down)));

        const qreal delimiter = kNullDelimiterSpace * PixelSize;
        const qreal width = std::max(num.Width, den.Width);
        TBox box;
        box.Width = width + 2 * delimiter;
        const QRectF bar(delimiter, -axis - rule / 2, width, rule);
        const qreal numX = delimiter + (width - num.Width) / 2,
                    denX = delimiter + (width - den.Width) / 2;
        const TComposedFormula::TFractionPlace place{bar, num.Rect(numX, up), den.Rect(denX, -down), -axis};
        box.Put(std::move(num), numX, up);
        box.Put(std::move(den), denX, -down);
        // An empty fraction has no bar to draw, as an empty radical has no overbar.
        if (width > 0) box.Content.Rules.push_back(bar);
        box.Content.Fractions.push_back(place);
        box.Height = std::max(box.Height, axis + rule / 2);
        box.Depth = std::max(box.Depth, rule / 2 - axis);
        return box;
    }

    // `glyph` at least `height` tall: its smallest size variant that is, or else built from
    // its parts, or else its largest variant.
    TBox Stretched(quint32 glyph, qreal height, TStyle style) {
        const TMathTable& math = Font.math();
        const auto variants = math.VerticalVariants.find(static_cast<std::uint16_t>(glyph));
        if (variants == math.VerticalVariants.end() || variants->second.empty()) return GlyphBox(glyph, Size(style));
        for (const TGlyphVariant& variant : variants->second) {
            if (Units(variant.Advance, style) >= height) {
                TBox box = GlyphBox(variant.Glyph, Size(style));
                box.Grown = variant.Glyph != glyph;
                return box;
            }
        }
        const auto parts = math.VerticalAssemblies.find(static_cast<std::uint16_t>(glyph));
        if (parts != math.VerticalAssemblies.end() && !parts->second.empty()) return Assembled(parts->second, height, style);
        TBox box = GlyphBox(variants->second.back().Glyph, Size(style));
        box.Grown = true;
        return box;
    }

    // The parts stacked from the bottom up, each extender repeated as often as needed, the
    // overlaps of their connectors shared out evenly so that the stack is `height` tall.
    TBox Assembled(const std::vector<TGlyphPart>& parts, qreal height, TStyle style) {
        const qreal minOverlap = Units(Font.math().MinConnectorOverlap, style);
        std::vector<const TGlyphPart*> chain;
        qreal reach = 0;
        for (int repeats = 0; repeats <= 64; ++repeats) {
            chain.clear();
            for (const TGlyphPart& part : parts) {
                for (int r = 0; r < (part.Extender ? repeats : 1); ++r) chain.push_back(&part);
            }
            reach = 0;
            for (const TGlyphPart* part : chain) reach += Units(part->FullAdvance, style);
            reach -= minOverlap * static_cast<qreal>(chain.size() - 1);
            if (reach >= height) break;
        }
        qreal overlap = minOverlap;
        if (chain.size() > 1) {
            qreal mostOverlap = std::numeric_limits<qreal>::max();
            for (std::size_t i = 1; i < chain.size(); ++i) {
                mostOverlap = std::min(mostOverlap, Units(std::min(chain[i - 1]->EndConnector, chain[i]->StartConnector), style));
            }
            const qreal wanted = minOverlap + std::max<qreal>(0, reach - height) / static_cast<qreal>(chain.size() - 1);
            overlap = std::clamp(wanted, minOverlap, std::max(minOverlap, mostOverlap));
        }
        TBox box;
        qreal bottom = 0;
        for (const TGlyphPart* part : chain) {
            TBox piece = GlyphBox(part->Glyph, Size(style));
            box.Width = std::max(box.Width, piece.Width);
            const qreal raise = bottom + piece.Depth;
            box.Put(std::move(piece), 0, raise);
            bottom += Units(part->FullAdvance, style) - overlap;
        }
        box.Grown = true;
        return box;
    }

    TBox RadicalOf(const TFormulaNode& node, TStyle style) {
        TBox body = Node(node.Children[0], style.CrampedStyle());
        const qreal rule = Units(Math.RadicalRuleThickness, style);
        qreal gap = Units(style.Display ? Math.RadicalDisplayStyleVerticalGap : Math.RadicalVerticalGap, style);
        const qreal wanted = body.Height + body.Depth + gap + rule;
        const quint32 sign = Font.glyph(kRadicalSign, 0);
        TBox box;
        if (sign == 0) {
            box.Content.Missing.push_back(kRadicalSign);
            return box;
        }
        TBox surd = Stretched(sign, wanted, style);
        const qreal total = surd.Height + surd.Depth;
        if (total > wanted) gap += (total - wanted) / 2;
        const qreal ruleTop = body.Height + gap + rule;
        const qreal surdRaise = ruleTop - surd.Height;

        qreal surdX = 0;
        if (node.Children.size() > 1) {
            TBox degree = Node(node.Children[1], TStyle{2, false, false});
            const qreal before = Units(Math.RadicalKernBeforeDegree, style);
            const qreal after = Units(Math.RadicalKernAfterDegree, style);
            const qreal raise = surdRaise - surd.Depth + total * Math.RadicalDegreeBottomRaisePercent / 100;
            surdX = std::max<qreal>(0, before + degree.Width + after);
            box.Put(std::move(degree), before, raise);
        }
        const qreal bodyX = surdX + surd.Width;
        const qreal bodyWidth = body.Width;
        box.Put(std::move(surd), surdX, surdRaise);
        box.Put(std::move(body), bodyX, 0);
        if (bodyWidth > 0) box.Content.Rules.push_back(QRectF(bodyX, -ruleTop, bodyWidth, rule));
        box.Width = bodyX + bodyWidth;
        box.Height = std::max(box.Height, ruleTop + Units(Math.RadicalExtraAscender, style));
        return box;
    }

    TBox FencedOf(const TFormulaNode& node, TStyle style) {
        TBox inner = Node(node.Children[0], style);
        const qreal axis = Units(Math.AxisHeight, style);
        const qreal half = std::max(inner.Height - axis, inner.Depth + axis);
        const qreal wanted = std::max(2 * half * kDelimiterFactor, 2 * half - kDelimiterShortfall * Size(style));
        TBox box;
        const auto bracket = [&](char32_t codePoint) {
            const quint32 glyph = Font.glyph(codePoint, style.Level);
            if (glyph == 0) {
                TBox missing;
                missing.Content.Missing.push_back(codePoint);
                return missing;
            }
            if (!node.Grows) return GlyphBox(glyph, Size(style));
            TBox stretched = Stretched(glyph, wanted, style);
            box.Grown = box.Grown || stretched.Grown;
            return stretched;
        };
        TBox open = bracket(node.Open);
        TBox close = bracket(node.Close);
        // A bracket that grew is centred on the axis, as TeX centres one; one of the font's
        // size stands on the baseline as the font draws it.
        const qreal openRaise = box.Grown ? axis - (open.Height - open.Depth) / 2 : 0;
        const qreal closeRaise = box.Grown ? axis - (close.Height - close.Depth) / 2 : 0;
        const qreal openWidth = open.Width, innerWidth = inner.Width, closeWidth = close.Width;
        box.Put(std::move(open), 0, openRaise);
        box.Put(std::move(inner), openWidth, 0);
        box.Put(std::move(close), openWidth + innerWidth, closeRaise);
        box.Width = openWidth + innerWidth + closeWidth;
        return box;
    }
};

}  // namespace

TComposedFormula ComposeFormula(const TFormulaNode& root, qreal pixelSize) {
    const TFormulaFont& font = TFormulaFont::Instance();
    if (!font.isValid()) return TComposedFormula{};
    TLayout layout(font, pixelSize);
    TBox box = layout.Node(root, TStyle{});
    TComposedFormula formula = std::move(box.Content);
    // The box holds all ink too: an italic letter's overhang at either end, a tall bracket,
    // a bar moved left by a negative space.
    qreal left = 0, right = box.Width, top = -box.Height, bottom = box.Depth;
    const auto include = [&](const QRectF& ink) {
        left = std::min(left, ink.left());
        right = std::max(right, ink.right());
        top = std::min(top, ink.top());
        bottom = std::max(bottom, ink.bottom());
    };
    for (const TPlacedGlyph& glyph : formula.Glyphs) include(glyph.Ink);
    for (const QRectF& rule : formula.Rules) include(rule);
    if (left < 0) {
        const QPointF shift(-left, 0);
        for (TPlacedGlyph& glyph : formula.Glyphs) {
            glyph.Origin += shift;
            glyph.Ink.translate(shift);
        }
        for (QRectF& rule : formula.Rules) rule.translate(shift);
        for (auto& place : formula.Fractions) {
            place.Rule.translate(shift);
            place.Numerator.translate(shift);
            place.Denominator.translate(shift);
        }
    }
    formula.Width = right - left;
    formula.Ascent = -top;
    formula.Descent = bottom;
    return formula;
}

void TComposedFormula::paint(QPainter& painter, QPointF origin, const QColor& color) const {
    const TFormulaFont& font = TFormulaFont::Instance();
    std::map<qreal, std::pair<QList<quint32>, QList<QPointF>>> runs;
    for (const TPlacedGlyph& glyph : Glyphs) {
        auto& run = runs[glyph.PixelSize];
        run.first.push_back(glyph.Glyph);
        run.second.push_back(glyph.Origin);
    }
    painter.save();
    painter.setPen(color);
    for (const auto& [size, glyphs] : runs) {
        QGlyphRun run;
        run.setRawFont(font.at(size));
        run.setGlyphIndexes(glyphs.first);
        run.setPositions(glyphs.second);
        painter.drawGlyphRun(origin, run);
    }
    // A bar on whole device pixels is one sharp line at 1x rather than two grey ones.
    const QTransform toDevice = painter.deviceTransform();
    const bool plain = toDevice.type() <= QTransform::TxScale;
    for (const QRectF& rule : Rules) {
        QRectF rect = rule.translated(origin);
        if (plain) {
            QRectF device = toDevice.mapRect(rect);
            const qreal top = std::round(device.top());
            const qreal height = std::max<qreal>(1, std::round(device.height()));
            device.setTop(top);
            device.setHeight(height);
            rect = toDevice.inverted().mapRect(device);
        }
        painter.fillRect(rect, color);
    }
    painter.restore();
}

}  // namespace drill
