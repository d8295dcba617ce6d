#include "engine/picture_tex.h"

#include <array>

namespace drill {

namespace {

using enum TPictureId;

struct TPictureTex {
    TPictureId Id;
    const char* Tex;
};

// The symbols and formulas as ČSN EN ISO 80000-2 sets them: quantities italic, the constant e
// and the subscripts that name (S, the system) upright, index digits upright as every number.
// The logarithm of a fraction goes without parentheses: the fraction is built up, and the
// bitmaps' proportions leave no room for tall brackets in P24.
constexpr std::array<TPictureTex, kPictureCount> kTex{{
    {P01, ""},
    {P02, R"(F_0)"},
    {P03, R"(R_0)"},
    {P04, R"(F_\mathrm{S})"},
    {P05, R"(R_\mathrm{S})"},
    {P06, R"(F_0 = \sqrt[N]{F_\mathrm{S}})"},
    {P07, R"(F_\mathrm{S} = N \cdot F_0)"},
    {P08, R"(R_\mathrm{S} = N \cdot R_0)"},
    {P09, R"(R_0 = \sqrt[N]{R_\mathrm{S}})"},
    {P10, R"(N = \frac{R_\mathrm{S}}{R_0})"},
    {P11, R"(\lambda)"},
    {P12, R"(T_\mathrm{S})"},
    {P13, R"(T_\alpha)"},
    {P14, R"(\alpha)"},
    {P15, R"(\lambda = -\frac{1}{t} \cdot \ln(1 - F(t)))"},
    {P16, R"(\lambda = \frac{1}{T_\mathrm{S}})"},
    {P17, R"(\lambda_\mathrm{S}(t) = N_1 \cdot \lambda_1 + N_2 \cdot \lambda_2)"},
    {P18, R"(R_\mathrm{S}(t) = \mathrm{e}^{-\lambda_\mathrm{S} \cdot t})"},
    {P19, R"(R_\mathrm{S}(t) = 1 - (F_0(t))^N)"},
    {P20, R"(\rho)"},
    {P21, R"(\mu)"},
    {P22, R"(T_\alpha = \frac{1}{\lambda} \cdot \ln\frac{1}{\alpha})"},
    {P23, R"(T_\mathrm{S} = \frac{1}{\lambda})"},
    {P24, R"(\lambda = \frac{\ln\dfrac{1}{\alpha}}{T_\alpha})"},
    {P25, R"(f(t) = \lambda \cdot \mathrm{e}^{-\lambda t})"},
    {P26, R"(F(t) = 1 - \mathrm{e}^{-\lambda t})"},
    {P27, R"(t = T_\mathrm{S})"},
    {P28, R"(\lambda = \frac{f}{\mathrm{e}^{-\lambda t}})"},
    {P29, R"(R(t) = \mathrm{e}^{-\lambda t})"},
    {P30, R"(\lambda = \frac{1}{T_\mathrm{S}})"},
    {P31, R"(t = \frac{-\ln[R(t)]}{\lambda})"},
}};

// One row per picture, in id order: a picture added to TPictureId without its TeX, or a row
// out of place, stops the build.
constexpr bool RowsFollowIds() {
    for (std::size_t i = 0; i < kTex.size(); ++i) {
        if (static_cast<std::size_t>(kTex[i].Id) != i + 1) return false;
    }
    return true;
}
static_assert(RowsFollowIds(), "PictureTex indexes the table by id");

}  // namespace

const char* PictureTex(TPictureId id) { return kTex.at(static_cast<std::size_t>(id) - 1).Tex; }

}  // namespace drill
