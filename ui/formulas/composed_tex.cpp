#include "ui/formulas/composed_tex.h"

#include <QtDebug>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "engine/tex/tex_parser.h"

namespace drill {

const TComposedFormula& ComposedTex(std::string_view tex, qreal pixelSize) {
    static std::map<std::pair<std::string, qreal>, TComposedFormula, std::less<>> composed;
    auto key = std::make_pair(std::string(tex), pixelSize);
    auto it = composed.find(key);
    if (it != composed.end()) return it->second;
    TComposedFormula formula;
    const TParsedFormula parsed = ParseTex(tex);
    if (parsed.Error)
        qWarning("formula %s: %s", key.first.c_str(), parsed.Error->Describe().c_str());
    else
        formula = ComposeFormula(parsed.Root, pixelSize);
    return composed.emplace(std::move(key), std::move(formula)).first->second;
}

QSize FormulaPixels(const TComposedFormula& formula) {
    return {int(std::ceil(formula.Width)),
            int(std::ceil(formula.Ascent) + std::ceil(formula.Descent))};
}

QPointF FormulaOrigin(const TComposedFormula& formula) { return {0, std::ceil(formula.Ascent)}; }

}  // namespace drill
