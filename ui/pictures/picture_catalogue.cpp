#include "ui/pictures/picture_catalogue.h"

#include <array>

namespace drill {

namespace {

using enum TPictureId;

// The symbols and formulas as the course's bitmaps show them, at the sizes of those bitmaps.
// T is upright only in the two symbol pictures P12 and P13. The logarithm of a fraction goes
// without parentheses: the fraction is built up, and the bitmaps' proportions leave no room for
// tall brackets in P24.
constexpr std::array<TPictureInfo, kPictureCount> kCatalogue{{
    {P01, TPictureKind::Logo, 181, 75, "", "logo, tři bloky zapojené za sebou"},
    {P02, TPictureKind::Symbol, 21, 25, R"(F_0)", "F nula"},
    {P03, TPictureKind::Symbol, 21, 25, R"(R_0)", "R nula"},
    {P04, TPictureKind::Symbol, 22, 25, R"(F_S)", "F s"},
    {P05, TPictureKind::Symbol, 22, 25, R"(R_S)", "R s"},
    {P06, TPictureKind::Formula, 70, 29, R"(F_0 = \sqrt[N]{F_S})",
     "F nula se rovná N-tá odmocnina z F s"},
    {P07, TPictureKind::Formula, 77, 25, R"(F_S = N \cdot F_0)", "F s se rovná N krát F nula"},
    {P08, TPictureKind::Formula, 78, 25, R"(R_S = N \cdot R_0)", "R s se rovná N krát R nula"},
    {P09, TPictureKind::Formula, 69, 29, R"(R_0 = \sqrt[N]{R_S})",
     "R nula se rovná N-tá odmocnina z R s"},
    {P10, TPictureKind::Formula, 57, 48, R"(N = \frac{R_S}{R_0})", "N se rovná R s lomeno R nula"},
    {P11, TPictureKind::Symbol, 9, 15, R"(\lambda)", "lambda"},
    {P12, TPictureKind::Symbol, 17, 16, R"(\mathrm{T}_S)", "T s"},
    {P13, TPictureKind::Symbol, 17, 16, R"(\mathrm{T}_\alpha)", "T alfa"},
    {P14, TPictureKind::Symbol, 12, 16, R"(\alpha)", "alfa"},
    {P15, TPictureKind::Formula, 156, 49, R"(\lambda = -\frac{1}{t} \cdot \ln(1 - F(t)))",
     "lambda se rovná minus jedna lomeno t krát přirozený logaritmus z jedna minus F od t"},
    {P16, TPictureKind::Formula, 52, 46, R"(\lambda = \frac{1}{T_S})",
     "lambda se rovná jedna lomeno T s"},
    {P17, TPictureKind::Formula, 145, 28,
     R"(\lambda_S(t) = N_1 \cdot \lambda_1 + N_2 \cdot \lambda_2)",
     "lambda s od t se rovná N jedna krát lambda jedna plus N dva krát lambda dva"},
    {P18, TPictureKind::Formula, 115, 37, R"(R_S(t) = e^{-\lambda_s \cdot t})",
     "R s od t se rovná e na minus lambda s krát t"},
    {P19, TPictureKind::Formula, 133, 33, R"(R_S(t) = 1 - (F_0(t))^N)",
     "R s od t se rovná jedna minus F nula od t na N-tou"},
    {P20, TPictureKind::Symbol, 18, 19, R"(\rho)", "ró"},
    {P21, TPictureKind::Symbol, 15, 21, R"(\mu)", "mí"},
    {P22, TPictureKind::Formula, 120, 54,
     R"(T_\alpha = \frac{1}{\lambda} \cdot \ln\frac{1}{\alpha})",
     "T alfa se rovná jedna lomeno lambda krát přirozený logaritmus z jedna lomeno alfa"},
    {P23, TPictureKind::Formula, 60, 49, R"(T_S = \frac{1}{\lambda})",
     "T s se rovná jedna lomeno lambda"},
    {P24, TPictureKind::Formula, 84, 78, R"(\lambda = \frac{\ln\dfrac{1}{\alpha}}{T_\alpha})",
     "lambda se rovná přirozený logaritmus z jedna lomeno alfa, to celé lomeno T alfa"},
    {P25, TPictureKind::Formula, 120, 31, R"(f(t) = \lambda \cdot e^{-\lambda \cdot t})",
     "f od t se rovná lambda krát e na minus lambda krát t"},
    {P26, TPictureKind::Formula, 133, 34, R"(F(t) = 1 - e^{-\lambda t})",
     "F od t se rovná jedna minus e na minus lambda t"},
    {P27, TPictureKind::Formula, 54, 32, R"(t = T_S)", "t se rovná T s"},
    {P28, TPictureKind::Formula, 78, 53, R"(\lambda = \frac{f}{e^{-\lambda t}})",
     "lambda se rovná f lomeno e na minus lambda t"},
    {P29, TPictureKind::Formula, 106, 34, R"(R(t) = e^{-\lambda t})",
     "R od t se rovná e na minus lambda t"},
    {P30, TPictureKind::Formula, 60, 55, R"(\lambda = \frac{1}{T_S})",
     "lambda se rovná jedna lomeno T s"},
    {P31, TPictureKind::Formula, 102, 52, R"(t = \frac{-\ln[R(t)]}{\lambda})",
     "t se rovná minus přirozený logaritmus z R od t, to celé lomeno lambda"},
}};

constexpr bool RowsFollowIds() {
    for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
        if (static_cast<std::size_t>(kCatalogue[i].Id) != i + 1) return false;
    }
    return true;
}
static_assert(RowsFollowIds(), "PictureInfo indexes the table by id");

}  // namespace

std::span<const TPictureInfo> PictureCatalogue() { return kCatalogue; }

const TPictureInfo& PictureInfo(TPictureId id) {
    return kCatalogue.at(static_cast<std::size_t>(id) - 1);
}

qreal TypeSize(TPictureKind kind) {
    return kind == TPictureKind::Symbol ? kSymbolTypeSize : kFormulaTypeSize;
}

QString PictureName(TPictureId id) {
    return QStringLiteral("P%1").arg(static_cast<int>(id), 2, 10, QLatin1Char('0'));
}

QString PictureResourcePath(TPictureId id) {
    return QStringLiteral("%1/%2.svg").arg(QLatin1String(kPictureResourceDir), PictureName(id));
}

QString PictureSpokenText(TPictureId id) { return QString::fromUtf8(PictureInfo(id).Spoken); }

}  // namespace drill
