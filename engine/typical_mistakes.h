#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/result_check.h"

namespace drill {

// A wrong computation a learner often makes, as the value it gives and the sentence that
// names it. A task lists its own beside its data; the generic ones come from the exact value.
struct TTypicalMistake {
    double Value;
    std::string_view Sentence;
};

inline constexpr std::string_view kPowerOfTenSentence =
    "Výsledek se liší o řád – zkontrolujte mocniny deseti a jednotky.";
inline constexpr std::string_view kComplementSentence =
    "Výsledek je doplněk do jedné – zkontrolujte, zda počítáte R, nebo F = 1 − R.";
inline constexpr std::string_view kReciprocalSentence =
    "Výsledek je převrácená hodnota – zkontrolujte, zda nemáte zlomek obráceně.";
inline constexpr std::string_view kCommonLogarithmSentence =
    "Výsledek odpovídá dekadickému logaritmu – v exponenciálním zákoně se počítá s přirozeným "
    "logaritmem ln.";
inline constexpr std::string_view kProductInsteadOfRootSentence =
    "Výsledek je součin spolehlivosti systému a počtu prvků – spolehlivost jednoho prvku je "
    "N-tá odmocnina ze spolehlivosti systému.";
inline constexpr std::string_view kHoursInsteadOfRateSentence =
    "Výsledek je doba v hodinách – hledá se intenzita poruch v jednotkách 1/h.";
inline constexpr std::string_view kRateInsteadOfHoursSentence =
    "Výsledek je intenzita poruch – hledá se doba v hodinách.";
inline constexpr std::string_view kQuotientInsteadOfRootSentence =
    "Výsledek je podíl spolehlivosti systému a počtu prvků – spolehlivost jednoho prvku je "
    "N-tá odmocnina ze spolehlivosti systému.";
inline constexpr std::string_view kPowerInsteadOfRootSentence =
    "Výsledek je N-tá mocnina spolehlivosti systému – spolehlivost jednoho prvku je N-tá "
    "odmocnina ze spolehlivosti systému.";
inline constexpr std::string_view kApproximationSentence =
    "Výsledek odpovídá přibližnému vztahu, který platí jen pro velmi malé pravděpodobnosti "
    "poruch – počítejte přesně, N-tou odmocninou.";
inline constexpr std::string_view kTenInsteadOfESentence =
    "Výsledek odpovídá mocnině deseti – v exponenciálním zákoně je základem mocniny číslo e.";
inline constexpr std::string_view kOneOfEachSentence =
    "Výsledek počítá s jedním obvodem každého typu – intenzita poruch jednotky je součet "
    "intenzit poruch všech obvodů.";
inline constexpr std::string_view kMultipliedInsteadOfDividedSentence =
    "Výsledek je hustota vynásobená e⁻¹ – intenzita poruch je hustota vydělená e⁻¹.";
inline constexpr std::string_view kFailureInsteadOfReliabilitySentence =
    "Výsledek vychází z pravděpodobnosti poruchy F = 1 − R – do vztahu patří pravděpodobnost "
    "bezporuchového provozu R.";
inline constexpr std::string_view kExponentInsteadOfTimeSentence =
    "Výsledek je součin λt – dobu dostanete, když ho vydělíte intenzitou poruch.";
inline constexpr std::string_view kReliabilityInsteadOfDensitySentence =
    "Výsledek je pravděpodobnost bezporuchového provozu R(t) – hustota pravděpodobnosti poruch "
    "je λ · R(t).";
inline constexpr std::string_view kNoMistakeSentence = "Výsledek nesouhlasí.";

// exact·10^k for k = ±1 … ±9: a power of ten lost or a unit mixed up.
std::vector<TTypicalMistake> PowerOfTenMistakes(double exact);

// The mistakes any result can show: for a probability its complement 1 − p, then the
// reciprocal, then the powers of ten off.
std::vector<TTypicalMistake> GenericMistakes(double exact, TQuantityKind kind);

// The first of `mistakes` that `value` meets by the rule a result of `kind` is accepted by; a
// probability's mistake outside 0…1 (a reciprocal, a percentage) is held to 0,1 % instead.
std::optional<std::string_view> MatchMistake(double value,
                                             std::span<const TTypicalMistake> mistakes,
                                             TQuantityKind kind);

}  // namespace drill
