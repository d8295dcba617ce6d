#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/answers/result_check.h"

namespace drill {

// A wrong computation a learner often makes, as the value it gives and the sentence that
// names it. A task lists its own beside its data; the generic ones come from the exact value.
struct TTypicalMistake {
    double Value;
    std::string_view Sentence;
    // A rounding rather than a wrong formula (e taken as 2,7): answered as a value that is
    // nearly right, and not counted as a failed check.
    bool Rounding = false;
};

inline constexpr std::string_view kPowerOfTenSentence =
    "Výsledek se liší o jeden nebo více řádů – zkontrolujte desetinnou čárku, mocniny deseti a "
    "jednotky.";
// A probability has no unit to check.
inline constexpr std::string_view kProbabilityPowerOfTenSentence =
    "Výsledek se liší o jeden nebo více řádů – zkontrolujte desetinnou čárku a mocniny deseti.";
inline constexpr std::string_view kPercentSentence =
    "Výsledek je zřejmě v procentech – pravděpodobnost zadejte jako desetinné číslo, nebo za "
    "číslo připište %.";
inline constexpr std::string_view kOutsideProbabilitySentence =
    "Pravděpodobnost nemůže být záporná ani větší než 1.";
inline constexpr std::string_view kNearlySentence =
    "Výsledek je blízko, ale není dost přesný – nezaokrouhlujte mezivýsledky a počítejte aspoň "
    "na 5 platných číslic.";
inline constexpr std::string_view kComplementSentence =
    "Výsledek je doplněk do jedné – zkontrolujte, zda počítáte R, nebo F = 1 − R.";
inline constexpr std::string_view kReciprocalSentence =
    "Výsledek je převrácená hodnota – zkontrolujte, zda nemáte zlomek obráceně.";
inline constexpr std::string_view kOppositeSignSentence =
    "Výsledek má opačné znaménko – logaritmus čísla menšího než 1 je záporný.";
inline constexpr std::string_view kCommonLogarithmSentence =
    "Výsledek odpovídá výpočtu s dekadickým logaritmem – v exponenciálním zákoně se počítá "
    "s přirozeným logaritmem ln.";
inline constexpr std::string_view kProductInsteadOfRootSentence =
    "Výsledek je součin spolehlivosti systému a počtu prvků – spolehlivost jednoho prvku je "
    "N-tá odmocnina ze spolehlivosti systému.";
inline constexpr std::string_view kSystemInsteadOfElementSentence =
    "Výsledek je spolehlivost celého systému – spolehlivost jednoho prvku musí být vyšší, "
    "protože se spolehlivosti prvků v sériovém systému násobí.";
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
    "Výsledek odpovídá výpočtu se základem 10 místo e – v exponenciálním zákoně je základem "
    "mocniny číslo e.";
inline constexpr std::string_view kOneOfEachSentence =
    "Výsledek platí pro jediný obvod každého typu – intenzita poruch jednotky je součet "
    "intenzit poruch všech obvodů.";
inline constexpr std::string_view kOneGroupSentence =
    "Výsledek počítá jen s jednou skupinou obvodů – intenzita poruch jednotky je součet "
    "intenzit poruch všech obvodů obou typů.";
inline constexpr std::string_view kDensityAsRateSentence =
    "Výsledek je zadaná hustota pravděpodobnosti poruch – intenzita poruch je tato hustota "
    "vydělená e⁻¹.";
inline constexpr std::string_view kMultipliedInsteadOfDividedSentence =
    "Výsledek je zadaná hustota pravděpodobnosti poruch vynásobená e⁻¹ – intenzita poruch je "
    "tato hustota vydělená e⁻¹.";
inline constexpr std::string_view kFailureInsteadOfReliabilitySentence =
    "Výsledek vychází z pravděpodobnosti poruchy F = 1 − R – do vztahu patří pravděpodobnost "
    "bezporuchového provozu R.";
inline constexpr std::string_view kFailureInsteadOfAlphaSentence =
    "Výsledek vychází z 1 − α, tedy z pravděpodobnosti poruchy – do vztahu patří "
    "pravděpodobnost α.";
inline constexpr std::string_view kExponentInsteadOfTimeSentence =
    "Výsledek je součin λt – dobu dostanete, když ho vydělíte intenzitou poruch.";
inline constexpr std::string_view kReliabilityInsteadOfDensitySentence =
    "Výsledek je pravděpodobnost bezporuchového provozu R(t) – hustota pravděpodobnosti poruch "
    "je λ · R(t).";
inline constexpr std::string_view kNoMistakeSentence = "Výsledek nesouhlasí.";

// A sentence as a screen reader says it: words where the written one has notation
// ("F rovno jedna minus R" for "F = 1 − R"); a sentence without notation is said as written.
std::string_view SpokenSentence(std::string_view sentence);

// exact·10^k for k = ±1 … ±9: a power of ten lost or a unit mixed up. For a probability,
// exact·100 is a percentage instead.
std::vector<TTypicalMistake> PowerOfTenMistakes(double exact,
                                                TQuantityKind kind = TQuantityKind::Other);

// The mistakes any result can show: for a probability its complement 1 − p, then the
// reciprocal, then the powers of ten off.
std::vector<TTypicalMistake> GenericMistakes(double exact, TQuantityKind kind);

// Of `mistakes` that `value` meets by the rule a result of `kind` is accepted by, the nearest
// to it in relative distance; of two as near, the one listed first. A probability's mistake
// outside 0…1 (a reciprocal, a percentage) is held to 0,1 % instead.
std::optional<TTypicalMistake> MatchMistake(double value,
                                            std::span<const TTypicalMistake> mistakes,
                                            TQuantityKind kind);

}  // namespace drill
