#include "ui/pictures/picture_catalogue.h"

#include <algorithm>
#include <array>
#include <variant>

#include "engine/glossary.h"
#include "exercises/exercises.h"
#include "ui/pictures/picture_names.h"

namespace drill {

namespace {

using enum TPictureId;

constexpr const char* kLogoSpoken = "logo, tři bloky zapojené za sebou";

// The symbols and formulas as the course's bitmaps show them, at the sizes of those bitmaps.
// T is upright only in the two symbol pictures P12 and P13. The logarithm of a fraction goes
// without parentheses: the fraction is built up, and the bitmaps' proportions leave no room for
// tall brackets in P24.
constexpr std::array<TPictureInfo, kPictureCount> kCatalogue{{
    {P01, TPictureKind::Logo, 181, 75, ""},
    {P02, TPictureKind::Symbol, 21, 25, R"(F_0)"},
    {P03, TPictureKind::Symbol, 21, 25, R"(R_0)"},
    {P04, TPictureKind::Symbol, 22, 25, R"(F_S)"},
    {P05, TPictureKind::Symbol, 22, 25, R"(R_S)"},
    {P06, TPictureKind::Formula, 70, 29, R"(F_0 = \sqrt[N]{F_S})"},
    {P07, TPictureKind::Formula, 77, 25, R"(F_S = N \cdot F_0)"},
    {P08, TPictureKind::Formula, 78, 25, R"(R_S = N \cdot R_0)"},
    {P09, TPictureKind::Formula, 69, 29, R"(R_0 = \sqrt[N]{R_S})"},
    {P10, TPictureKind::Formula, 57, 48, R"(N = \frac{R_S}{R_0})"},
    {P11, TPictureKind::Symbol, 9, 15, R"(\lambda)"},
    {P12, TPictureKind::Symbol, 17, 16, R"(\mathrm{T}_S)"},
    {P13, TPictureKind::Symbol, 17, 16, R"(\mathrm{T}_\alpha)"},
    {P14, TPictureKind::Symbol, 12, 16, R"(\alpha)"},
    {P15, TPictureKind::Formula, 156, 49, R"(\lambda = -\frac{1}{t} \cdot \ln(1 - F(t)))"},
    {P16, TPictureKind::Formula, 52, 46, R"(\lambda = \frac{1}{T_S})"},
    {P17, TPictureKind::Formula, 145, 28,
     R"(\lambda_S(t) = N_1 \cdot \lambda_1 + N_2 \cdot \lambda_2)"},
    {P18, TPictureKind::Formula, 115, 37, R"(R_S(t) = e^{-\lambda_s \cdot t})"},
    {P19, TPictureKind::Formula, 133, 33, R"(R_S(t) = 1 - (F_0(t))^N)"},
    {P20, TPictureKind::Symbol, 18, 19, R"(\rho)"},
    {P21, TPictureKind::Symbol, 15, 21, R"(\mu)"},
    {P22, TPictureKind::Formula, 120, 54,
     R"(T_\alpha = \frac{1}{\lambda} \cdot \ln\frac{1}{\alpha})"},
    {P23, TPictureKind::Formula, 60, 49, R"(T_S = \frac{1}{\lambda})"},
    {P24, TPictureKind::Formula, 84, 78, R"(\lambda = \frac{\ln\dfrac{1}{\alpha}}{T_\alpha})"},
    {P25, TPictureKind::Formula, 120, 31, R"(f(t) = \lambda \cdot e^{-\lambda \cdot t})"},
    {P26, TPictureKind::Formula, 133, 34, R"(F(t) = 1 - e^{-\lambda t})"},
    {P27, TPictureKind::Formula, 54, 32, R"(t = T_S)"},
    {P28, TPictureKind::Formula, 78, 53, R"(\lambda = \frac{f}{e^{-\lambda t}})"},
    {P29, TPictureKind::Formula, 106, 34, R"(R(t) = e^{-\lambda t})"},
    {P30, TPictureKind::Formula, 60, 55, R"(\lambda = \frac{1}{T_S})"},
    {P31, TPictureKind::Formula, 102, 52, R"(t = \frac{-\ln[R(t)]}{\lambda})"},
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

std::vector<TWorkedPicture> WorkedPictures() {
    std::vector<TWorkedPicture> pictures;
    for (int task = 1; task <= kExerciseCount; ++task) {
        const TExercise exercise = MakeExercise(task);
        for (std::size_t step = 0; step < exercise.StepRows.size(); ++step) {
            const TWorkedStep& worked = exercise.StepRows[step].Worked;
            pictures.push_back({WorkedPictureName(task, step), worked.Tex, worked.Spoken});
        }
    }
    return pictures;
}

std::vector<TPictureId> WorkedGeneralFormulas() {
    std::vector<TPictureId> formulas;
    for (int task = 1; task <= kExerciseCount; ++task) {
        const TExercise exercise = MakeExercise(task);
        for (const TChoiceRow& row : exercise.StepRows)
            if (const auto* id = std::get_if<TPictureId>(&row.Cells[row.Correct].Symbol))
                formulas.push_back(*id);
    }
    std::sort(formulas.begin(), formulas.end());
    formulas.erase(std::unique(formulas.begin(), formulas.end()), formulas.end());
    return formulas;
}

QString PictureSpokenText(TPictureId id) {
    // Symbols and formulas are read as the glossary names them, so the words a screen reader
    // says and the words of an explanation cannot drift apart.
    if (const TTerm* term = FindTerm(id)) return QString::fromUtf8(term->Spoken);
    return QString::fromUtf8(kLogoSpoken);
}

}  // namespace drill
