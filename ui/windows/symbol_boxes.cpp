/*
 * Keeps a constant table of pixel sizes keyed by TeX source and answers lookups in it, next to the
 * choice of type size by row kind. The worked solution's GivenSymbol asks for both when it draws a
 * given value without an index.
 */
#include "ui/windows/symbol_boxes.h"

#include <algorithm>
#include <array>

#include "ui/formulas/type_sizes.h"

namespace drill {

namespace {

// The array length is written out, so it must change with the rows: one row too many does not
// compile, while one too few leaves a last entry with an empty Tex that an empty key would match.
constexpr std::array<TSymbolBox, 29> kBoxes{{
    {R"(F_0)", {21, 25}},
    {R"(R_0)", {21, 25}},
    {R"(F_\mathrm{S})", {22, 25}},
    {R"(R_\mathrm{S})", {22, 25}},
    {R"(F_0 = \sqrt[N]{F_\mathrm{S}})", {70, 29}},
    {R"(F_\mathrm{S} = N \cdot F_0)", {77, 25}},
    {R"(R_\mathrm{S} = N \cdot R_0)", {78, 25}},
    {R"(R_0 = \sqrt[N]{R_\mathrm{S}})", {69, 29}},
    {R"(N = \frac{R_\mathrm{S}}{R_0})", {57, 48}},
    {R"(\lambda)", {9, 15}},
    {R"(T_\mathrm{S})", {17, 16}},
    {R"(T_\alpha)", {17, 16}},
    {R"(\alpha)", {12, 16}},
    {R"(\lambda = -\frac{1}{t} \cdot \ln(1 - F(t)))", {156, 49}},
    {R"(\lambda = \frac{1}{T_\mathrm{S}})", {52, 46}},
    {R"(\lambda_\mathrm{S}(t) = N_1 \cdot \lambda_1 + N_2 \cdot \lambda_2)", {145, 28}},
    {R"(R_\mathrm{S}(t) = \mathrm{e}^{-\lambda_\mathrm{S} \cdot t})", {115, 37}},
    {R"(R_\mathrm{S}(t) = 1 - (F_0(t))^N)", {133, 33}},
    {R"(\rho)", {18, 19}},
    {R"(\mu)", {15, 21}},
    {R"(T_\alpha = \frac{1}{\lambda} \cdot \ln\frac{1}{\alpha})", {120, 54}},
    {R"(T_\mathrm{S} = \frac{1}{\lambda})", {60, 49}},
    {R"(\lambda = \frac{\ln\dfrac{1}{\alpha}}{T_\alpha})", {84, 78}},
    {R"(f(t) = \lambda \cdot \mathrm{e}^{-\lambda t})", {120, 31}},
    {R"(F(t) = 1 - \mathrm{e}^{-\lambda t})", {133, 34}},
    {R"(t = T_\mathrm{S})", {54, 32}},
    {R"(\lambda = \frac{f}{\mathrm{e}^{-\lambda t}})", {78, 53}},
    {R"(R(t) = \mathrm{e}^{-\lambda t})", {106, 34}},
    {R"(t = \frac{-\ln[R(t)]}{\lambda})", {102, 52}},
}};

}  // namespace

qreal SymbolTypeSize(TRowKind kind) {
    return kind == TRowKind::Value ? kSymbolTypeSize : kFormulaTypeSize;
}

// The span views a constant of static lifetime, so callers may keep it.
std::span<const TSymbolBox> SymbolBoxes() { return kBoxes; }

std::optional<QSize> SymbolBox(std::string_view tex) {
    // The match is on the characters, not on the drawn formula: "F_0" gives 21 by 25, but "F_{0}"
    // finds nothing.
    const auto it = std::find_if(kBoxes.begin(), kBoxes.end(),
                                 [tex](const TSymbolBox& box) { return box.Tex == tex; });
    if (it == kBoxes.end()) return std::nullopt;
    return it->Size;
}

}  // namespace drill
