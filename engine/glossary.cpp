#include "engine/glossary.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "engine/tex/formula_speech.h"
#include "engine/picture_tex.h"

namespace drill {

namespace {

using enum TPictureId;
using enum TTermKind;

// The course's notation. Exponential-law formulas say so: the course uses no other law.
// Spoken names are what screen readers say for the pictures and letters beside the boxes.
constexpr const char* kExponential = "Platí při exponenciálním zákonu rozdělení doby do poruchy.";

// A picture's words are not written here: they are said from its TeX (engine/picture_tex.cpp)
// by the formula composer's reader, so that what the eye sees is what the ear hears.
constexpr const char* kFromTex = nullptr;

constexpr std::array kTermRows{
    TTerm{'N', Quantity, "N", "N", "počet prvků systému", "", ""},
    TTerm{'t', Quantity, "t", "t", "čas", "[h]", ""},
    TTerm{'R', Quantity, "R", "R", "pravděpodobnost bezporuchového provozu (spolehlivost)", "[1]",
          ""},
    TTerm{'F', Quantity, "F", "F", "pravděpodobnost poruchy (nespolehlivost)", "[1]", ""},
    TTerm{'f', Quantity, "f", "f", "hustota pravděpodobnosti poruch", "[1/h]", ""},
    TTerm{'g', Quantity, "g", "g", "hustota pravděpodobnosti doby obnovy", "[1/h]", ""},
    TTerm{P02, Quantity, "F_0", kFromTex, "pravděpodobnost poruchy jednoho prvku", "[1]", ""},
    TTerm{P03, Quantity, "R_0", kFromTex, "pravděpodobnost bezporuchového provozu jednoho prvku",
          "[1]", ""},
    TTerm{P04, Quantity, "F_S", kFromTex, "pravděpodobnost poruchy systému", "[1]", ""},
    TTerm{P05, Quantity, "R_S", kFromTex, "pravděpodobnost bezporuchového provozu systému", "[1]", ""},
    TTerm{P06, Formula, "F_0 = N-tá odmocnina z F_S", kFromTex,
          "pravděpodobnost poruchy jednoho prvku z pravděpodobnosti poruchy systému", "",
          "V sériovém systému neplatí: násobí se pravděpodobnosti bezporuchového provozu "
          "nezávislých prvků, ne pravděpodobnosti jejich poruch."},
    TTerm{P07, Formula, "F_S = N · F_0", kFromTex,
          "pravděpodobnost poruchy systému z pravděpodobnosti poruchy jednoho prvku", "",
          "V sériovém systému platí jen přibližně, když jsou pravděpodobnosti poruch prvků velmi "
          "malé."},
    TTerm{P08, Formula, "R_S = N · R_0", kFromTex,
          "pravděpodobnost bezporuchového provozu systému jako násobek spolehlivosti prvku", "",
          "Neplatí: spolehlivosti nezávislých prvků sériového systému se násobí, nesčítají."},
    TTerm{P09, Formula, "R_0 = N-tá odmocnina z R_S", kFromTex,
          "pravděpodobnost bezporuchového provozu jednoho prvku z pravděpodobnosti "
          "bezporuchového provozu systému",
          "",
          "Platí pro sériový systém z N stejných nezávislých prvků, kde R_S je N-tá mocnina "
          "R_0.",
          nullptr,
          "Platí pro sériový systém z N stejných nezávislých prvků, kde R s je N-tá mocnina "
          "R nula."},
    TTerm{P10, Formula, "N = R_S / R_0", kFromTex,
          "počet prvků jako podíl dvou spolehlivostí", "",
          "Neplatí: počet stejných prvků sériového systému je dán podílem logaritmů "
          "spolehlivostí, ne podílem spolehlivostí."},
    TTerm{P11, Quantity, "λ", kFromTex, "intenzita poruch", "[1/h]", ""},
    TTerm{P12, Quantity, "T_S", kFromTex, "střední doba bezporuchového provozu", "[h]", ""},
    TTerm{P13, Quantity, "T_α", kFromTex, "zaručená doba bezporuchového provozu", "[h]", ""},
    TTerm{P14, Quantity, "α", kFromTex,
          "pravděpodobnost, se kterou objekt vydrží zaručenou dobu bez poruchy", "[1]", ""},
    TTerm{P15, Formula, "λ = −(1/t) · ln(1 − F(t))",
          kFromTex,
          "intenzitu poruch z pravděpodobnosti poruchy F(t) do času t", "", kExponential,
          "intenzitu poruch z pravděpodobnosti poruchy F od t do času t"},
    TTerm{P16, Formula, "λ = 1/T_S", kFromTex,
          "intenzitu poruch ze střední doby bezporuchového provozu", "", kExponential},
    TTerm{P17, Formula, "λ_S(t) = N_1 · λ_1 + N_2 · λ_2",
          kFromTex,
          "intenzitu poruch sériového systému ze dvou skupin stejných prvků", "",
          "Platí pro sériový systém ze dvou skupin stejných, vzájemně nezávislých prvků, i když "
          "intenzity poruch nejsou stálé."},
    TTerm{P18, Formula, "R_S(t) = e^(−λ_S · t)", kFromTex,
          "pravděpodobnost bezporuchového provozu systému do času t z intenzity poruch systému", "",
          "Platí pro systém se stálou intenzitou poruch λ_S (exponenciální zákon).", nullptr,
          "Platí pro systém se stálou intenzitou poruch lambda s (exponenciální zákon)."},
    TTerm{P19, Formula, "R_S(t) = 1 − (F_0(t))^N",
          kFromTex,
          "pravděpodobnost bezporuchového provozu paralelního systému z N stejných nezávislých "
          "prvků",
          "",
          "Platí pro paralelní systém, který selže, až když selžou všechny prvky; pro sériový "
          "systém neplatí."},
    TTerm{P20, Quantity, "ρ", kFromTex, "poměr intenzity poruch k intenzitě obnovy", "[1]", ""},
    TTerm{P21, Quantity, "μ", kFromTex, "intenzita obnovy", "[1/h]", ""},
    TTerm{P22, Formula, "T_α = (1/λ) · ln(1/α)",
          kFromTex,
          "zaručenou dobu bezporuchového provozu s pravděpodobností α z intenzity poruch", "",
          kExponential,
          "zaručenou dobu bezporuchového provozu s pravděpodobností alfa z intenzity poruch"},
    TTerm{P23, Formula, "T_S = 1/λ", kFromTex,
          "střední dobu bezporuchového provozu z intenzity poruch", "", kExponential},
    TTerm{P24, Formula, "λ = ln(1/α) / T_α",
          kFromTex,
          "intenzitu poruch ze zaručené doby bezporuchového provozu T_α a pravděpodobnosti α", "",
          kExponential,
          "intenzitu poruch ze zaručené doby bezporuchového provozu T alfa a pravděpodobnosti "
          "alfa"},
    TTerm{P25, Formula, "f(t) = λ · e^(−λt)",
          kFromTex,
          "hustotu pravděpodobnosti poruch v čase t z intenzity poruch", "", kExponential},
    TTerm{P26, Formula, "F(t) = 1 − e^(−λt)", kFromTex,
          "pravděpodobnost poruchy do času t z intenzity poruch", "", kExponential},
    TTerm{P27, Formula, "t = T_S", kFromTex,
          "čas rovný střední době bezporuchového provozu", "",
          "Platí, když se veličina počítá právě pro čas rovný střední době bezporuchového "
          "provozu."},
    TTerm{P28, Formula, "λ = f / e^(−λt)", kFromTex,
          "intenzitu poruch z hustoty pravděpodobnosti poruch f v čase t", "",
          "Platí při exponenciálním zákonu rozdělení, když je známa hodnota součinu λt.", nullptr,
          "Platí při exponenciálním zákonu rozdělení, když je známa hodnota součinu lambda t."},
    TTerm{P29, Formula, "R(t) = e^(−λt)", kFromTex,
          "pravděpodobnost bezporuchového provozu do času t z intenzity poruch", "", kExponential},
    TTerm{P30, Formula, "λ = 1/T_S", kFromTex,
          "intenzitu poruch ze střední doby bezporuchového provozu", "", kExponential},
    TTerm{P31, Formula, "t = −ln[R(t)] / λ",
          kFromTex,
          "čas, do kterého objekt pracuje bez poruchy s pravděpodobností R(t)", "", kExponential,
          "čas, do kterého objekt pracuje bez poruchy s pravděpodobností R od t"},
};

// Each unit of the course as a sentence of its own for a screen reader: spoken after a
// comma, it ran into the meaning before it.
struct TUnitWords {
    const char* Written;
    const char* Spoken;
};
constexpr std::array kUnits{
    TUnitWords{"[1/h]", "Jednotkou je jedna za hodinu."},
    TUnitWords{"[h]", "Udává se v hodinách."},
    TUnitWords{"[1]", "Je to bezrozměrná veličina."},
};

// The table with each picture's words said from its TeX, made once.
const std::array<TTerm, kTermRows.size()>& Terms() {
    static const std::array<TTerm, kTermRows.size()> terms = [] {
        static std::array<std::string, kTermRows.size()> words;
        std::array<TTerm, kTermRows.size()> all = kTermRows;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (const auto* id = std::get_if<TPictureId>(&all[i].Key)) {
                words[i] = SpeakTex(PictureTex(*id)).value_or("");
                all[i].Spoken = words[i].c_str();
            }
        }
        return all;
    }();
    return terms;
}

}  // namespace

std::string TTerm::MeaningIn(TNotation notation) const {
    return notation == TNotation::Spoken && SpokenMeaning ? SpokenMeaning : Meaning;
}

std::string TTerm::AppliesIn(TNotation notation) const {
    return notation == TNotation::Spoken && SpokenApplies ? SpokenApplies : Applies;
}

std::string TTerm::UnitIn(TNotation notation) const {
    if (notation == TNotation::Written) return Unit;
    const auto it = std::find_if(kUnits.begin(), kUnits.end(), [this](const TUnitWords& unit) {
        return std::string_view(unit.Written) == Unit;
    });
    // A unit without words reads as nothing rather than as brackets.
    return it != kUnits.end() ? it->Spoken : "";
}

TTermKey TermKey(const TSymbol& symbol) {
    if (const auto* picture = std::get_if<TPictureId>(&symbol)) return *picture;
    return std::get<TLetter>(symbol).Letter;
}

std::span<const TTerm> Glossary() { return Terms(); }

std::string SpokenBoxName(const TChoiceRow& row, std::size_t cell) {
    return row.SpokenCaption + ": " + Term(row.Cells[cell].Symbol).Spoken;
}

const TTerm* FindTerm(TTermKey key) {
    const auto& terms = Terms();
    const auto it = std::find_if(terms.begin(), terms.end(),
                                 [&key](const TTerm& term) { return term.Key == key; });
    return it != terms.end() ? &*it : nullptr;
}

const TTerm& Term(const TSymbol& symbol) {
    // Every symbol of the tasks has an entry (the tests go through all of them); a new symbol
    // without one reads as a question mark rather than stopping the program.
    static constexpr TTerm kUnknown{'?', Quantity, "?", "?", "?", "", ""};
    const TTerm* term = FindTerm(TermKey(symbol));
    return term ? *term : kUnknown;
}

}  // namespace drill
