/*
 * Builds the values that common wrong computations give, finds the one a typed value lies nearest
 * to, and supplies the spoken form of a sentence. GenericMistakes derives its candidates from the
 * exact value; MatchMistake picks from whatever list the caller has joined, so the order of that
 * list decides ties. A mistake holds only a view of its sentence, whose text must outlive it.
 */
#include "engine/answers/typical_mistakes.h"

#include <array>
#include <cmath>
#include <utility>

namespace drill {

namespace {

constexpr int kPowersOff = 9;
constexpr int kPercentPower = 2;
// Two mistakes this close in relative distance are as near as each other: the same value
// computed two ways differs in its last bits only.
constexpr double kTie = 1e-12;

// Keyed by the whole written sentence, so one that is missing here is read out as written. A new
// row needs the array's size raised with it.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kSpokenSentences{{
    {kComplementSentence,
     "Výsledek je doplněk do jedné – zkontrolujte, zda počítáte R, nebo F rovno jedna minus R."},
    {kHoursInsteadOfRateSentence,
     "Výsledek je doba v hodinách – hledá se intenzita poruch v jednotkách za hodinu."},
    {kPercentSentence,
     "Výsledek je zřejmě v procentech – pravděpodobnost zadejte jako desetinné číslo, nebo za "
     "číslo připište znak procenta."},
    {kOutsideProbabilitySentence, "Pravděpodobnost nemůže být záporná ani větší než jedna."},
    {kDensityAsRateSentence,
     "Výsledek je zadaná hustota pravděpodobnosti poruch – intenzita poruch je tato hustota "
     "vydělená e na minus jedna."},
    {kMultipliedInsteadOfDividedSentence,
     "Výsledek je zadaná hustota pravděpodobnosti poruch vynásobená e na minus jedna – "
     "intenzita poruch je tato hustota vydělená e na minus jedna."},
    {kFailureInsteadOfReliabilitySentence,
     "Výsledek vychází z pravděpodobnosti poruchy F rovno jedna minus R – do vztahu patří "
     "pravděpodobnost bezporuchového provozu R."},
    {kFailureInsteadOfAlphaSentence,
     "Výsledek vychází z jedna minus alfa, tedy z pravděpodobnosti poruchy – do vztahu patří "
     "pravděpodobnost alfa."},
    {kExponentInsteadOfTimeSentence,
     "Výsledek je součin lambda t – dobu dostanete, když ho vydělíte intenzitou poruch."},
    {kReliabilityInsteadOfDensitySentence,
     "Výsledek je pravděpodobnost bezporuchového provozu R od t – hustota pravděpodobnosti "
     "poruch je lambda krát R od t."},
}};

}  // namespace

std::string_view SpokenSentence(std::string_view sentence) {
    for (const auto& [written, spoken] : kSpokenSentences)
        if (written == sentence) return spoken;
    return sentence;
}

std::vector<TTypicalMistake> PowerOfTenMistakes(double exact, TQuantityKind kind) {
    const bool probability = kind == TQuantityKind::Probability;
    const std::string_view sentence =
        probability ? kProbabilityPowerOfTenSentence : kPowerOfTenSentence;
    std::vector<TTypicalMistake> mistakes;
    for (int k = 1; k <= kPowersOff; ++k) {
        const double factor = std::pow(10.0, k);
        // For an exact probability of 0.95, k = 2 gives 95 with the percent sentence, while the
        // division below gives 0.0095 with the ordinary one: only the factor of 100 upwards is a
        // percentage.
        mistakes.push_back(
            {exact * factor, probability && k == kPercentPower ? kPercentSentence : sentence});
        mistakes.push_back({exact / factor, sentence});
    }
    return mistakes;
}

std::vector<TTypicalMistake> GenericMistakes(double exact, TQuantityKind kind) {
    std::vector<TTypicalMistake> mistakes;
    if (kind == TQuantityKind::Probability) mistakes.push_back({1 - exact, kComplementSentence});
    // An exact 0 has no reciprocal; its powers of ten are all 0 too, and MatchMistake passes over
    // them.
    if (exact != 0) mistakes.push_back({1 / exact, kReciprocalSentence});
    const auto powers = PowerOfTenMistakes(exact, kind);
    mistakes.insert(mistakes.end(), powers.begin(), powers.end());
    return mistakes;
}

std::optional<TTypicalMistake> MatchMistake(double value,
                                            std::span<const TTypicalMistake> mistakes,
                                            TQuantityKind kind) {
    std::optional<TTypicalMistake> nearest;
    double nearestDistance = 0;
    for (const TTypicalMistake& mistake : mistakes) {
        // A mistake of 0, such as the complement of an exact 1, would make the relative distance
        // below divide by zero.
        if (!std::isfinite(mistake.Value) || mistake.Value == 0) continue;
        const bool probability = mistake.Value >= 0 && mistake.Value <= 1;
        // The rule follows the mistake's value, not only the kind asked for: an exact 0.5 has the
        // reciprocal 2, which is no probability and is compared as Other.
        const TQuantityKind rule =
            kind == TQuantityKind::Probability && !probability ? TQuantityKind::Other : kind;
        if (!WithinTolerance(value, mistake.Value, rule)) continue;
        const double distance = std::fabs(value - mistake.Value) / std::fabs(mistake.Value);
        // A later mistake must be nearer by more than kTie to replace an earlier one, so
        // differences in the last bits cannot overturn the list's order.
        if (!nearest || distance < nearestDistance - kTie) {
            nearest = mistake;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace drill
