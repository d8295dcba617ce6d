// libFuzzer target of the formula reader and the typesetter together: whatever TeX the reader
// accepts lays out into a box of finite size that holds every glyph and bar, at the windows'
// type sizes, never crashing or reading out of bounds.
#include <QGuiApplication>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/tex/tex_parser.h"
#include "ui/formulas/formula_font.h"
#include "ui/formulas/formula_layout.h"

namespace {

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

bool Finite(const QRectF& rect) {
    return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width()) &&
           std::isfinite(rect.height());
}

// Edge by edge, so that an empty rectangle inside counts too (QRectF::contains says no).
bool Inside(const QRectF& box, const QRectF& rect) {
    return Finite(rect) && rect.left() >= box.left() && rect.top() >= box.top() && rect.right() <= box.right() &&
           rect.bottom() <= box.bottom();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    Check(drill::TFormulaFont::Instance().isValid());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view tex(reinterpret_cast<const char*>(data), size);
    const drill::TParsedFormula parsed = drill::ParseTex(tex);
    if (parsed.Error) return 0;
    for (qreal pixelSize : {14.0, 18.0}) {
        const drill::TComposedFormula formula = drill::ComposeFormula(parsed.Root, pixelSize);
        const QRectF box = formula.box().adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
        Check(Finite(box));
        for (const auto& glyph : formula.Glyphs) Check(Inside(box, glyph.Ink));
        for (const QRectF& rule : formula.Rules) Check(Inside(box, rule) && rule.width() > 0 && rule.height() > 0);
    }
    return 0;
}
