// Every formula of the data composed by the program's own typesetter, checked against the rules
// a typeset formula keeps whatever its looks: scripts above and below their base's baseline,
// a fraction's bar on the axis and longer than what it divides, no glyph over another, all of
// it inside the formula's box, and no character the compiled-in face lacks.
#include <QPainterPath>
#include <QtTest>
#include <optional>
#include <utility>

#include "engine/tex_parser.h"
#include "support/data_formulas.h"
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

        // Clearly off the base's baseline, by a twentieth of an em even in the smallest scripts.
        for (const auto& place : formula.Scripts) {
            if (place.Superscript) {
                QVERIFY(place.ScriptBaseline < place.BaseBaseline - size * 0.05);
            } else {
                QVERIFY(place.ScriptBaseline > place.BaseBaseline + size * 0.05);
            }
        }
        for (const auto& fraction : formula.Fractions) {
            QVERIFY(fraction.Rule.width() > fraction.Numerator.width());
            QVERIFY(fraction.Rule.width() > fraction.Denominator.width());
            QVERIFY(fraction.Rule.left() < fraction.Numerator.left() && fraction.Rule.right() > fraction.Numerator.right());
            QVERIFY(fraction.Rule.left() < fraction.Denominator.left() && fraction.Rule.right() > fraction.Denominator.right());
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
