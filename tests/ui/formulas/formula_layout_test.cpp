// Every formula of the data composed by the program's own typesetter, checked against the rules
// a typeset formula keeps whatever its looks: scripts above and below their base's baseline,
// a fraction's bar on the axis and longer than what it divides, no glyph over another, all of
// it inside the formula's box, and no character the compiled-in face lacks. Beside those, the
// measures TeX sets by: the spaces between atoms, how high a superscript stands and how much
// of its content a grown bracket covers. And every glyph and rule where LuaLaTeX puts it.
#include <QPainterPath>
#include <QtTest>
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/tex/tex_parser.h"
#include "support/data_formulas.h"
#include "support/tex_reference.h"
#include "ui/formulas/formula_font.h"
#include "ui/formulas/formula_layout.h"

namespace drill {
namespace {

// The catalogue's formula size, the worked solution's, and twice that.
constexpr qreal kSizes[] = {15.5, 18, 36};

QPainterPath Outline(const TPlacedGlyph& glyph) {
    return TFormulaFont::Instance().at(glyph.PixelSize).pathForGlyph(glyph.Glyph).translated(glyph.Origin);
}

QString Characters(const std::vector<char32_t>& codePoints) {
    QStringList names;
    for (char32_t c : codePoints) names << QString("U+%1").arg(static_cast<uint>(c), 4, 16, QChar('0')).toUpper();
    return names.join(' ');
}

// The first two glyphs whose outlines share ink, if any.
std::optional<std::pair<std::size_t, std::size_t>> Overlapping(const TComposedFormula& formula) {
    std::vector<QPainterPath> outlines;
    for (const TPlacedGlyph& glyph : formula.Glyphs) outlines.push_back(Outline(glyph));
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        for (std::size_t j = i + 1; j < outlines.size(); ++j) {
            if (outlines[i].intersects(outlines[j])) return std::pair(i, j);
        }
    }
    return std::nullopt;
}

TComposedFormula Compose(const char* tex, qreal size) {
    const TParsedFormula parsed = ParseTex(tex);
    if (parsed.Error) qFatal("%s: %s", tex, parsed.Error->Describe().c_str());
    return ComposeFormula(parsed.Root, size);
}

// TeX's script levels of the bases of a formula's scripts, in the order the composed formula
// lists the scripts' places: 0 for the formula's own size, 1 for script size, 2 for
// scriptscript size. A fraction in text style sets numerator and denominator a level
// smaller, one in display style (or a \dfrac) at the text size; a root's degree is
// scriptscript.
void ScriptLevels(const TFormulaNode& node, int level, bool display, std::vector<int>& levels) {
    const int smaller = std::min(level + 1, 2);
    switch (node.Kind) {
        case TFormulaKind::Scripts:
            ScriptLevels(node.Children[0], level, display, levels);
            if (!node.Children[2].Children.empty()) {
                levels.push_back(level);
                ScriptLevels(node.Children[2], smaller, false, levels);
            }
            if (!node.Children[1].Children.empty()) {
                levels.push_back(level);
                ScriptLevels(node.Children[1], smaller, false, levels);
            }
            return;
        case TFormulaKind::Fraction: {
            const bool shown = display || node.Display;
            const int inner = shown ? 0 : smaller;
            for (const TFormulaNode& part : node.Children) ScriptLevels(part, inner, false, levels);
            return;
        }
        case TFormulaKind::Radical:
            if (node.Children.size() > 1) ScriptLevels(node.Children[1], 2, false, levels);
            ScriptLevels(node.Children[0], level, display, levels);
            return;
        default:
            for (const TFormulaNode& child : node.Children)
                ScriptLevels(child, level, display, levels);
    }
}

std::vector<int> ScriptLevels(const char* tex) {
    std::vector<int> levels;
    ScriptLevels(ParseTex(tex).Root, 0, true, levels);
    return levels;
}

// The size of a script level's type at `size` pixels to the em, by the MATH table's scales.
qreal LevelSize(int level, qreal size) {
    const TMathConstants& math = TFormulaFont::Instance().math().Constants;
    if (level == 0) return size;
    return size * (level == 1 ? math.ScriptPercentScaleDown : math.ScriptScriptPercentScaleDown) /
           100;
}

// A MATH constant in pixels at a script level.
qreal Pixels(int units, int level, qreal size) {
    return units * LevelSize(level, size) / TFormulaFont::Instance().unitsPerEm();
}

qreal Advance(const TPlacedGlyph& glyph) {
    const TFormulaFont& font = TFormulaFont::Instance();
    return font.advance(glyph.Glyph) * glyph.PixelSize / font.unitsPerEm();
}

// The room between each glyph's advance and the next glyph, for a row of lone glyphs.
std::vector<qreal> Gaps(const TComposedFormula& formula, std::size_t from, std::size_t to) {
    std::vector<qreal> gaps;
    for (std::size_t i = from; i + 1 < to; ++i) {
        gaps.push_back(formula.Glyphs[i + 1].Origin.x() - formula.Glyphs[i].Origin.x() -
                       Advance(formula.Glyphs[i]));
    }
    return gaps;
}

QString Numbers(const std::vector<qreal>& values) {
    QStringList texts;
    for (qreal v : values) texts << QString::number(v, 'f', 3);
    return texts.join(' ');
}

// How far TeX's positions may be missed, in ems: a tenth of a pixel at the worked solution's
// size, far under the italic corrections and null delimiters (0.1 em and more) it tells apart.
constexpr qreal kTexTolerance = 0.005;

// The glyph the composer draws for a glyph of the reference, and at what size.
std::pair<quint32, qreal> ComposedGlyph(const test::TTexGlyph& glyph, qreal size) {
    const TFormulaFont& font = TFormulaFont::Instance();
    quint32 id = font.glyph(glyph.CodePoint, glyph.Level);
    if (glyph.Variant > 0) {
        const auto variants = font.math().VerticalVariants.find(static_cast<std::uint16_t>(id));
        const bool listed = variants != font.math().VerticalVariants.end() &&
                            static_cast<std::size_t>(glyph.Variant) < variants->second.size();
        id = listed ? variants->second[static_cast<std::size_t>(glyph.Variant)].Glyph : 0;
    }
    return {id, LevelSize(glyph.Level, size)};
}

// How far the composer's glyphs and rules lie from TeX's, in ems: each of TeX's glyphs paired
// with the nearest one the composer drew in the same glyph and size, each rule with the
// nearest rule. Both are measured from the first glyph, as the composer moves a formula whose
// ink reaches left of its origin. Empty if something of TeX's has no counterpart.
struct TTexDeviation {
    qreal Worst = 0;
    QString Where;  // what lies worst, and by how much in x and y
};

std::optional<TTexDeviation> DeviationFromTex(const test::TTexFormula& tex,
                                              const TComposedFormula& formula, qreal size) {
    if (tex.Glyphs.size() != formula.Glyphs.size() || tex.Rules.size() != formula.Rules.size())
        return std::nullopt;
    std::vector<bool> used(formula.Glyphs.size(), false);
    const auto [firstId, firstSize] = ComposedGlyph(tex.Glyphs[0], size);
    const auto first = std::find_if(
        formula.Glyphs.begin(), formula.Glyphs.end(),
        [&](const TPlacedGlyph& g) { return g.Glyph == firstId && g.PixelSize == firstSize; });
    if (first == formula.Glyphs.end()) return std::nullopt;
    const QPointF origin = first->Origin / size - QPointF(tex.Glyphs[0].X, tex.Glyphs[0].Y);
    TTexDeviation deviation;
    const auto note = [&](const QString& what, QPointF off) {
        const qreal worst = std::max(qAbs(off.x()), qAbs(off.y()));
        if (worst < deviation.Worst && !deviation.Where.isEmpty()) return;
        deviation.Worst = worst;
        deviation.Where = QString("%1 off by %2, %3 em")
                              .arg(what)
                              .arg(off.x(), 0, 'f', 4)
                              .arg(off.y(), 0, 'f', 4);
    };
    for (std::size_t i = 0; i < tex.Glyphs.size(); ++i) {
        const test::TTexGlyph& glyph = tex.Glyphs[i];
        const auto [id, pixels] = ComposedGlyph(glyph, size);
        const QPointF at(glyph.X, glyph.Y);
        std::optional<std::size_t> nearest;
        for (std::size_t j = 0; j < formula.Glyphs.size(); ++j) {
            const TPlacedGlyph& placed = formula.Glyphs[j];
            if (used[j] || placed.Glyph != id || placed.PixelSize != pixels) continue;
            const auto distance = [&](std::size_t k) {
                const QPointF off = formula.Glyphs[k].Origin / size - origin - at;
                return std::max(qAbs(off.x()), qAbs(off.y()));
            };
            if (!nearest || distance(j) < distance(*nearest)) nearest = j;
        }
        if (!nearest) return std::nullopt;
        used[*nearest] = true;
        note(QString("glyph %1 (U+%2)")
                 .arg(i)
                 .arg(static_cast<uint>(glyph.CodePoint), 4, 16, QChar('0')),
             formula.Glyphs[*nearest].Origin / size - origin - at);
    }
    std::vector<bool> ruleUsed(formula.Rules.size(), false);
    for (std::size_t i = 0; i < tex.Rules.size(); ++i) {
        const test::TTexRule& rule = tex.Rules[i];
        std::optional<std::size_t> nearest;
        qreal nearestDistance = 0;
        QPointF nearestOff;
        for (std::size_t j = 0; j < formula.Rules.size(); ++j) {
            if (ruleUsed[j]) continue;
            const QRectF r = formula.Rules[j];
            const QPointF left = r.topLeft() / size - origin - QPointF(rule.X, rule.Y);
            const QPointF right = QPointF(r.right(), r.bottom()) / size - origin -
                                  QPointF(rule.X + rule.Width, rule.Y + rule.Height);
            const QPointF off(qAbs(left.x()) > qAbs(right.x()) ? left.x() : right.x(),
                              qAbs(left.y()) > qAbs(right.y()) ? left.y() : right.y());
            const qreal distance = std::max(qAbs(off.x()), qAbs(off.y()));
            if (!nearest || distance < nearestDistance) {
                nearest = j;
                nearestDistance = distance;
                nearestOff = off;
            }
        }
        ruleUsed[*nearest] = true;
        note(QString("rule %1").arg(i), nearestOff);
    }
    return deviation;
}

}  // namespace

class TFormulaLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void theFaceIsCompiledInWithItsMathTable() {
        const TFormulaFont& font = TFormulaFont::Instance();
        QVERIFY(font.isValid());
        // Latin Modern Math's own constants, per 1000 units to the em.
        QCOMPARE(font.unitsPerEm(), 1000);
        QCOMPARE(font.math().Constants.AxisHeight, 250);
        QCOMPARE(font.math().Constants.FractionRuleThickness, 40);
        QCOMPARE(font.math().Constants.SuperscriptShiftUp, 363);
        QCOMPARE(font.math().Constants.ScriptPercentScaleDown, 70);
        // The script forms and the root's larger sizes came through the subsetting.
        QVERIFY(font.glyph(U'\U0001D706', 1) != font.glyph(U'\U0001D706', 0));
        QVERIFY(font.math().VerticalVariants.at(static_cast<std::uint16_t>(font.glyph(U'\u221A', 0))).size() > 2);
    }

    void everyCharacterOfTheSubsetComposes() {
        const char* tex = R"(abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789
            \alpha\beta\gamma\delta\lambda\mu\pi\rho\sigma\tau\omega\varepsilon + - = / , 1.5
            \cdot \times \ln [\sqrt{x}] \mathrm{abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ})";
        for (qreal size : kSizes) {
            const TComposedFormula formula = Compose(tex, size);
            QVERIFY2(formula.Missing.empty(), qPrintable(Characters(formula.Missing)));
            const TComposedFormula scripts = Compose(R"(x_{a b c \lambda 0 1 - +}^{x_{\alpha 9}})", size);
            QVERIFY2(scripts.Missing.empty(), qPrintable(Characters(scripts.Missing)));
        }
    }

    void aCharacterOutsideTheSubsetIsReported() {
        TFormulaNode sum;
        sum.Kind = TFormulaKind::Glyph;
        sum.CodePoint = U'\u2211';
        TFormulaNode row;
        row.Children = {sum};
        const TComposedFormula formula = ComposeFormula(row, 18);
        QCOMPARE(formula.Missing, std::vector<char32_t>{U'\u2211'});
    }

    void glyphsDrawnOverOneAnotherAreCaught() {
        QVERIFY(!Overlapping(Compose(R"(R_S)", 18)));
        QVERIFY(Overlapping(Compose(R"(R\!\!\!\!\!\!S)", 18)));
    }

    // Nothing to put a bar over: an empty fraction and an empty root draw no bar of no width
    // (a rule of no width was what the fuzzer found in "/+\frac{}{}").
    void emptyPartsDrawNoBar() {
        for (const char* tex : {R"(/+\frac{}{})", R"(\frac{}{})", R"(\sqrt{})"}) {
            const TComposedFormula formula = Compose(tex, 18);
            for (const QRectF& rule : formula.Rules)
                QVERIFY2(rule.width() > 0 && rule.height() > 0, tex);
        }
        QCOMPARE(Compose(R"(\frac{1}{})", 18).Rules.size(), std::size_t{1});
    }

    // Taller than the root sign's largest size: built from its parts (the bottom, the
    // extender as often as needed, the top that meets the bar), reaching from the bar down past
    // the radicand.
    void aRootTallerThanItsLargestSizeIsBuiltToCoverItsRadicand() {
        const TComposedFormula formula = Compose(R"(\sqrt{\dfrac{\dfrac{\dfrac{1}{2}}{3}}{\dfrac{\dfrac{1}{2}}{3}}})", 18);
        QCOMPARE(formula.Rules.size(), formula.Fractions.size() + 1);
        const QRectF bar = formula.Rules.back();
        qreal signTop = 1e9, signBottom = -1e9, radicandBottom = -1e9;
        int signParts = 0;
        for (const TPlacedGlyph& glyph : formula.Glyphs) {
            if (glyph.Ink.right() <= bar.left() + 1) {
                ++signParts;
                signTop = std::min(signTop, glyph.Ink.top());
                signBottom = std::max(signBottom, glyph.Ink.bottom());
            } else {
                radicandBottom = std::max(radicandBottom, glyph.Ink.bottom());
            }
        }
        QVERIFY(signParts >= 3);
        QVERIFY(qAbs(signTop - bar.top()) < 1);
        // Down to the radicand's lowest ink, give or take the rounding of hinted glyph boxes.
        QVERIFY2(signBottom > radicandBottom - 0.5, qPrintable(QString("%1 %2 %3").arg(signTop).arg(signBottom).arg(radicandBottom)));
    }

    // A bracket that grows covers at least TeX's \delimiterfactor, 90.1 %, of what it holds.
    void aGrownBracketCoversWhatItHolds() {
        const TFormulaFont& font = TFormulaFont::Instance();
        for (qreal size : kSizes) {
            const TComposedFormula held = Compose(R"(\frac{1}{\frac{a}{b}})", size);
            const TComposedFormula fenced = Compose(R"(\left(\frac{1}{\frac{a}{b}}\right))", size);
            // The opening bracket's glyphs come first, then what it holds, then the closing's.
            const std::size_t heldGlyphs = held.Glyphs.size();
            QVERIFY(fenced.Glyphs.size() >= heldGlyphs + 2);
            const std::size_t pieces = (fenced.Glyphs.size() - heldGlyphs) / 2;
            QCOMPARE(fenced.Glyphs.size(), heldGlyphs + 2 * pieces);
            QRectF open, close;
            for (std::size_t i = 0; i < pieces; ++i) {
                open |= fenced.Glyphs[i].Ink;
                close |= fenced.Glyphs[fenced.Glyphs.size() - 1 - i].Ink;
            }
            const qreal content = held.Ascent + held.Descent;
            const QString sizes = QString("at %1: brackets %2 and %3 for %4")
                                      .arg(size)
                                      .arg(open.height())
                                      .arg(close.height())
                                      .arg(content);
            QVERIFY2(open.height() >= 0.901 * content, qPrintable(sizes));
            QVERIFY2(close.height() >= 0.901 * content, qPrintable(sizes));
            // Taller than the font's own bracket: it did grow.
            const qreal ownSize = font.at(size).boundingRect(font.glyph(U'(', 0)).height();
            QVERIFY2(open.height() > ownSize, qPrintable(sizes));
        }
    }

    // A superscript stands SuperscriptShiftUp above its base in an uncramped style and
    // SuperscriptShiftUpCramped in a cramped one (a denominator, under a root), both in the
    // base's own size: so an exponent's exponent, as in the second step of task 2, is raised
    // by the uncramped shift of script size.
    void superscriptsRiseByTheFontsShifts() {
        const TMathConstants& math = TFormulaFont::Instance().math().Constants;
        QVERIFY(math.SuperscriptShiftUpCramped < math.SuperscriptShiftUp);
        std::string stepOfTask2;
        for (const auto& formula : test::DataFormulas())
            if (formula.Name == "W2-2") stepOfTask2 = formula.Tex;
        QVERIFY(stepOfTask2.find("10^{-5}") != std::string::npos);
        struct TCase {
            std::string Tex;
            std::size_t Place;  // in the order the formula lists its scripts
            int Level;          // of the script's base
            int Shift;          // in design units
        };
        const std::vector<TCase> cases{
            {"x^2", 0, 0, math.SuperscriptShiftUp},
            {R"(e^{-\lambda t})", 0, 0, math.SuperscriptShiftUp},
            {R"(e^{x^{2}})", 1, 1, math.SuperscriptShiftUp},
            {stepOfTask2, 2, 1, math.SuperscriptShiftUp},  // R_S, e^, then 10^{-5} inside it
            {R"(\frac{1}{x^2})", 0, 0, math.SuperscriptShiftUpCramped},
            {R"(\sqrt{x^2})", 0, 0, math.SuperscriptShiftUpCramped},
        };
        for (qreal size : kSizes) {
            for (const TCase& c : cases) {
                const TComposedFormula formula = Compose(c.Tex.c_str(), size);
                QVERIFY2(c.Place < formula.Scripts.size(), c.Tex.c_str());
                const auto& place = formula.Scripts[c.Place];
                QVERIFY2(place.Superscript, c.Tex.c_str());
                const qreal shift = place.BaseBaseline - place.ScriptBaseline;
                const qreal expected = Pixels(c.Shift, c.Level, size);
                const QString what = QString("%1 at %2: %3, not %4")
                                         .arg(c.Tex.c_str())
                                         .arg(size)
                                         .arg(shift)
                                         .arg(expected);
                QVERIFY2(qAbs(shift - expected) < 0.01, qPrintable(what));
            }
        }
    }

    // In a script, as in TeX, atoms get no medium or thick spaces: the exponent of
    // f(t) = λ·e^{−λ·t} is set solid, while the same row at the formula's size has a medium
    // space each side of the dot; a relation's thick space and a thin space are as wide as TeX's.
    void scriptRowsHaveNoMediumOrThickSpaces() {
        for (qreal size : kSizes) {
            const qreal mu = size / 18;
            // e, −, λ, ·, t
            const TComposedFormula exponent = Compose(R"(e^{-\lambda \cdot t})", size);
            QCOMPARE(exponent.Glyphs.size(), std::size_t{5});
            for (qreal gap : Gaps(exponent, 1, 5))
                QVERIFY2(qAbs(gap) < 0.01, qPrintable(Numbers(Gaps(exponent, 1, 5))));
            const TComposedFormula relation = Compose(R"(x^{a = b})", size);
            QCOMPARE(relation.Glyphs.size(), std::size_t{4});
            for (qreal gap : Gaps(relation, 1, 4))
                QVERIFY2(qAbs(gap) < 0.01, qPrintable(Numbers(Gaps(relation, 1, 4))));

            const std::vector<qreal> row = Gaps(Compose(R"(-\lambda \cdot t)", size), 0, 4);
            const bool medium = qAbs(row[1] - 4 * mu) < 0.01 && qAbs(row[2] - 4 * mu) < 0.01;
            QVERIFY2(qAbs(row[0]) < 0.01 && medium, qPrintable(Numbers(row)));
            const std::vector<qreal> equals = Gaps(Compose("a = b", size), 0, 3);
            QVERIFY2(qAbs(equals[0] - 5 * mu) < 0.01 && qAbs(equals[1] - 5 * mu) < 0.01,
                     qPrintable(Numbers(equals)));
            const std::vector<qreal> thin = Gaps(Compose(R"(a\,b)", size), 0, 2);
            QVERIFY2(qAbs(thin[0] - 3 * mu) < 0.01, qPrintable(Numbers(thin)));
        }
    }

    // Every formula of the data, and the small cases of one rule each that formula_list adds
    // (a subscript and a superscript beside F, F( and f( with and without an italic
    // correction, a fraction's bar and null delimiters, a minus before a fraction, plain
    // brackets around one), against where LuaLaTeX put each glyph and rule
    // (tools/formulas/tex-reference.sh, which writes support/tex_reference.h).
    // A formula changed, added or dropped in the data needs TeX's positions again: run
    // tools/formulas/tex-reference.sh.
    void theTeXReferenceHoldsTheDataAsItIs() {
        const auto& reference = test::TexReference();
        const auto data = test::DataFormulas();
        QVERIFY(reference.size() >= data.size());
        for (std::size_t i = 0; i < data.size(); ++i) {
            QCOMPARE(QString(reference[i].Name), QString::fromStdString(data[i].Name));
            QCOMPARE(QString(reference[i].Tex), QString::fromStdString(data[i].Tex));
        }
    }

    void placesEveryGlyphAndRuleAsTeXDoes_data() {
        QTest::addColumn<int>("formula");
        QTest::addColumn<qreal>("size");
        const auto& formulas = test::TexReference();
        for (std::size_t i = 0; i < formulas.size(); ++i) {
            for (qreal size : kSizes) {
                QTest::newRow(qPrintable(QString("%1 at %2").arg(formulas[i].Name).arg(size)))
                    << static_cast<int>(i) << size;
            }
        }
    }

    void placesEveryGlyphAndRuleAsTeXDoes() {
        QFETCH(int, formula);
        QFETCH(qreal, size);
        const test::TTexFormula& tex = test::TexReference().at(static_cast<std::size_t>(formula));
        const TComposedFormula composed = Compose(tex.Tex, size);
        const auto deviation = DeviationFromTex(tex, composed, size);
        QVERIFY2(deviation, qPrintable(QString("%1: %2 glyphs and %3 rules, TeX %4 and %5")
                                           .arg(tex.Tex)
                                           .arg(composed.Glyphs.size())
                                           .arg(composed.Rules.size())
                                           .arg(tex.Glyphs.size())
                                           .arg(tex.Rules.size())));
        QVERIFY2(deviation->Worst <= kTexTolerance,
                 qPrintable(QString("%1: %2").arg(tex.Tex).arg(deviation->Where)));
    }

    void keepsTheRulesOfTypesetting_data() {
        QTest::addColumn<QString>("tex");
        QTest::addColumn<qreal>("size");
        std::vector<std::pair<std::string, std::string>> formulas;
        for (const auto& formula : test::DataFormulas()) formulas.emplace_back(formula.Name, formula.Tex);
        // What the data does not use yet: brackets that grow, scripts on scripts, both scripts.
        formulas.emplace_back("grown brackets", R"(\left(\frac{1}{\frac{a}{b}}\right)^2 + \left[\frac{x^2}{y_1}\right])");
        formulas.emplace_back("nested scripts", R"(e^{x^{y^{z}}} + a_{i_{j}} + x_1^2 + \ln^2 x)");
        formulas.emplace_back("negative space before a bar", R"(\!\dfrac{1}{2} \! \sqrt{x})");
        formulas.emplace_back("roots and spaces", R"(x = \sqrt{\frac{1}{2}} \times 2.5 \quad h + \sqrt[3]{250\,000})");
        for (const auto& [name, tex] : formulas) {
            for (qreal size : kSizes) {
                QTest::newRow(qPrintable(QString("%1 at %2").arg(QString::fromStdString(name)).arg(size)))
                    << QString::fromStdString(tex) << size;
            }
        }
    }

    void keepsTheRulesOfTypesetting() {
        QFETCH(QString, tex);
        QFETCH(qreal, size);
        const TComposedFormula formula = Compose(tex.toUtf8().constData(), size);
        QVERIFY2(formula.Missing.empty(), qPrintable(Characters(formula.Missing)));
        QVERIFY(!formula.Glyphs.empty());

        // Clearly off the base's baseline: a superscript by a fifth of its base's em, a
        // subscript by a tenth, at every script level.
        const std::vector<int> levels = ScriptLevels(tex.toUtf8().constData());
        QCOMPARE(levels.size(), formula.Scripts.size());
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const auto& place = formula.Scripts[i];
            const qreal em = LevelSize(levels[i], size);
            const QString where = QString("script %1 at level %2: %3 from %4")
                                      .arg(i)
                                      .arg(levels[i])
                                      .arg(place.ScriptBaseline)
                                      .arg(place.BaseBaseline);
            if (place.Superscript) {
                QVERIFY2(place.ScriptBaseline < place.BaseBaseline - em * 0.2, qPrintable(where));
            } else {
                QVERIFY2(place.ScriptBaseline > place.BaseBaseline + em * 0.1, qPrintable(where));
            }
        }
        // The bar as long as the wider of numerator and denominator, as TeX's is.
        for (const auto& fraction : formula.Fractions) {
            const QRectF rule = fraction.Rule.adjusted(-1e-9, 0, 1e-9, 0);
            QVERIFY(rule.left() <= fraction.Numerator.left() &&
                    rule.right() >= fraction.Numerator.right());
            QVERIFY(rule.left() <= fraction.Denominator.left() &&
                    rule.right() >= fraction.Denominator.right());
            const qreal wider = std::max(fraction.Numerator.width(), fraction.Denominator.width());
            QVERIFY(qAbs(fraction.Rule.width() - wider) < 1e-9);
            QVERIFY(qAbs(fraction.Rule.center().y() - fraction.Axis) < 1e-9);
            QVERIFY(fraction.Numerator.bottom() < fraction.Rule.top());
            QVERIFY(fraction.Denominator.top() > fraction.Rule.bottom());
        }

        const auto overlap = Overlapping(formula);
        QVERIFY2(!overlap, qPrintable(QString("glyphs %1 and %2 overlap").arg(overlap->first).arg(overlap->second)));
        for (const TPlacedGlyph& glyph : formula.Glyphs) {
            const QPainterPath outline = Outline(glyph);
            QVERIFY(glyph.Ink.isEmpty() || !outline.isEmpty());
            for (const auto& fraction : formula.Fractions) QVERIFY(!outline.intersects(fraction.Rule));
        }

        const QRectF box = formula.box().adjusted(-1e-9, -1e-9, 1e-9, 1e-9);
        for (const TPlacedGlyph& glyph : formula.Glyphs) QVERIFY(box.contains(glyph.Ink));
        for (const QRectF& rule : formula.Rules) QVERIFY(box.contains(rule));
    }
};

}  // namespace drill

QTEST_MAIN(drill::TFormulaLayoutTest)
#include "formula_layout_test.moc"
