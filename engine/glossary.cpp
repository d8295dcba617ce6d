#include "engine/glossary.h"

#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/tex/formula_speech.h"
#include "engine/tex/formula_text.h"
#include "engine/tex/tex_parser.h"

namespace drill {

namespace {

using enum TTermKind;

// The course's notation. Exponential-law formulas say so: the course uses no other law.
// Spoken names are what screen readers say for the pictures and letters beside the boxes.
constexpr const char* kExponential = "Platí při exponenciálním zákonu rozdělení doby do poruchy.";

// The symbols and formulas are set as ČSN EN ISO 80000-2 sets them: quantities italic, the
// constant e and the subscripts that name (S, the system) upright, index digits upright as
// every number. The logarithm of a fraction goes without parentheses: the fraction is built
// up, and the boxes' proportions leave no room for tall brackets in λ = ln(1/α)/T_α.
// Their words are not written here but for a letter's: they are said from the TeX by the
// formula composer's reader, so that what the eye sees is what the ear hears.
constexpr const char* kFromTex = nullptr;

constexpr std::array kTermRows{
    TTerm{"N", Quantity, "N", "N", "počet prvků systému", "", ""},
    TTerm{"t", Quantity, "t", "t", "čas", "[h]", ""},
    TTerm{"R", Quantity, "R", "R", "pravděpodobnost bezporuchového provozu (spolehlivost)", "[1]",
          ""},
    TTerm{"F", Quantity, "F", "F", "pravděpodobnost poruchy (nespolehlivost)", "[1]", ""},
    TTerm{"f", Quantity, "f", "f", "hustota pravděpodobnosti poruch", "[1/h]", ""},
    TTerm{"g", Quantity, "g", "g", "hustota pravděpodobnosti doby obnovy", "[1/h]", ""},
    TTerm{R"(F_0)", Quantity, "F_0", kFromTex, "pravděpodobnost poruchy jednoho prvku", "[1]", ""},
    TTerm{R"(R_0)", Quantity, "R_0", kFromTex,
          "pravděpodobnost bezporuchového provozu jednoho prvku", "[1]", ""},
    TTerm{R"(F_\mathrm{S})", Quantity, "F_S", kFromTex, "pravděpodobnost poruchy systému", "[1]",
          ""},
    TTerm{R"(R_\mathrm{S})", Quantity, "R_S", kFromTex,
          "pravděpodobnost bezporuchového provozu systému", "[1]", ""},
    TTerm{R"(F_0 = \sqrt[N]{F_\mathrm{S}})", Formula, "F_0 = N-tá odmocnina z F_S", kFromTex,
          "pravděpodobnost poruchy jednoho prvku z pravděpodobnosti poruchy systému", "",
          "V sériovém systému neplatí: násobí se pravděpodobnosti bezporuchového provozu "
          "nezávislých prvků, ne pravděpodobnosti jejich poruch."},
    TTerm{R"(F_\mathrm{S} = N \cdot F_0)", Formula, "F_S = N · F_0", kFromTex,
          "pravděpodobnost poruchy systému z pravděpodobnosti poruchy jednoho prvku", "",
          "V sériovém systému platí jen přibližně, když jsou pravděpodobnosti poruch prvků velmi "
          "malé."},
    TTerm{R"(R_\mathrm{S} = N \cdot R_0)", Formula, "R_S = N · R_0", kFromTex,
          "pravděpodobnost bezporuchového provozu systému jako násobek spolehlivosti prvku", "",
          "Neplatí: spolehlivosti nezávislých prvků sériového systému se násobí, nesčítají."},
    TTerm{R"(R_0 = \sqrt[N]{R_\mathrm{S}})", Formula, "R_0 = N-tá odmocnina z R_S", kFromTex,
          "pravděpodobnost bezporuchového provozu jednoho prvku z pravděpodobnosti "
          "bezporuchového provozu systému",
          "",
          "Platí pro sériový systém z N stejných nezávislých prvků, kde R_S je N-tá mocnina "
          "R_0.",
          nullptr,
          "Platí pro sériový systém z N stejných nezávislých prvků, kde R s je N-tá mocnina "
          "R nula."},
    TTerm{R"(N = \frac{R_\mathrm{S}}{R_0})", Formula, "N = R_S / R_0", kFromTex,
          "počet prvků jako podíl dvou spolehlivostí", "",
          "Neplatí: počet stejných prvků sériového systému je dán podílem logaritmů "
          "spolehlivostí, ne podílem spolehlivostí."},
    TTerm{R"(\lambda)", Quantity, "λ", kFromTex, "intenzita poruch", "[1/h]", ""},
    TTerm{R"(T_\mathrm{S})", Quantity, "T_S", kFromTex, "střední doba bezporuchového provozu",
          "[h]", ""},
    TTerm{R"(T_\alpha)", Quantity, "T_α", kFromTex, "zaručená doba bezporuchového provozu", "[h]",
          ""},
    TTerm{R"(\alpha)", Quantity, "α", kFromTex,
          "pravděpodobnost, se kterou objekt vydrží zaručenou dobu bez poruchy", "[1]", ""},
    TTerm{R"(\lambda = -\frac{1}{t} \cdot \ln(1 - F(t)))", Formula, "λ = −(1/t) · ln(1 − F(t))",
          kFromTex, "intenzitu poruch z pravděpodobnosti poruchy F(t) do času t", "", kExponential,
          "intenzitu poruch z pravděpodobnosti poruchy F od t do času t"},
    TTerm{R"(\lambda = \frac{1}{T_\mathrm{S}})", Formula, "λ = 1/T_S", kFromTex,
          "intenzitu poruch ze střední doby bezporuchového provozu", "", kExponential},
    TTerm{R"(\lambda_\mathrm{S}(t) = N_1 \cdot \lambda_1 + N_2 \cdot \lambda_2)", Formula,
          "λ_S(t) = N_1 · λ_1 + N_2 · λ_2", kFromTex,
          "intenzitu poruch sériového systému ze dvou skupin stejných prvků", "",
          "Platí pro sériový systém ze dvou skupin stejných, vzájemně nezávislých prvků, i když "
          "intenzity poruch nejsou stálé."},
    TTerm{R"(R_\mathrm{S}(t) = \mathrm{e}^{-\lambda_\mathrm{S} \cdot t})", Formula,
          "R_S(t) = e^(−λ_S · t)", kFromTex,
          "pravděpodobnost bezporuchového provozu systému do času t z intenzity poruch systému", "",
          "Platí pro systém se stálou intenzitou poruch λ_S (exponenciální zákon).", nullptr,
          "Platí pro systém se stálou intenzitou poruch lambda s (exponenciální zákon)."},
    TTerm{R"(R_\mathrm{S}(t) = 1 - (F_0(t))^N)", Formula, "R_S(t) = 1 − (F_0(t))^N", kFromTex,
          "pravděpodobnost bezporuchového provozu paralelního systému z N stejných nezávislých "
          "prvků",
          "",
          "Platí pro paralelní systém, který selže, až když selžou všechny prvky; pro sériový "
          "systém neplatí."},
    TTerm{R"(\rho)", Quantity, "ρ", kFromTex, "poměr intenzity poruch k intenzitě obnovy", "[1]",
          ""},
    TTerm{R"(\mu)", Quantity, "μ", kFromTex, "intenzita obnovy", "[1/h]", ""},
    TTerm{R"(T_\alpha = \frac{1}{\lambda} \cdot \ln\frac{1}{\alpha})", Formula,
          "T_α = (1/λ) · ln(1/α)", kFromTex,
          "zaručenou dobu bezporuchového provozu s pravděpodobností α z intenzity poruch", "",
          kExponential,
          "zaručenou dobu bezporuchového provozu s pravděpodobností alfa z intenzity poruch"},
    TTerm{R"(T_\mathrm{S} = \frac{1}{\lambda})", Formula, "T_S = 1/λ", kFromTex,
          "střední dobu bezporuchového provozu z intenzity poruch", "", kExponential},
    TTerm{R"(\lambda = \frac{\ln\dfrac{1}{\alpha}}{T_\alpha})", Formula, "λ = ln(1/α) / T_α",
          kFromTex,
          "intenzitu poruch ze zaručené doby bezporuchového provozu T_α a pravděpodobnosti α", "",
          kExponential,
          "intenzitu poruch ze zaručené doby bezporuchového provozu T alfa a pravděpodobnosti "
          "alfa"},
    TTerm{R"(f(t) = \lambda \cdot \mathrm{e}^{-\lambda t})", Formula, "f(t) = λ · e^(−λt)",
          kFromTex, "hustotu pravděpodobnosti poruch v čase t z intenzity poruch", "",
          kExponential},
    TTerm{R"(F(t) = 1 - \mathrm{e}^{-\lambda t})", Formula, "F(t) = 1 − e^(−λt)", kFromTex,
          "pravděpodobnost poruchy do času t z intenzity poruch", "", kExponential},
    TTerm{R"(t = T_\mathrm{S})", Formula, "t = T_S", kFromTex,
          "čas rovný střední době bezporuchového provozu", "",
          "Platí, když se veličina počítá právě pro čas rovný střední době bezporuchového "
          "provozu."},
    TTerm{R"(\lambda = \frac{f}{\mathrm{e}^{-\lambda t}})", Formula, "λ = f / e^(−λt)", kFromTex,
          "intenzitu poruch z hustoty pravděpodobnosti poruch f v čase t", "",
          "Platí při exponenciálním zákonu rozdělení, když je známa hodnota součinu λt.", nullptr,
          "Platí při exponenciálním zákonu rozdělení, když je známa hodnota součinu lambda t."},
    TTerm{R"(R(t) = \mathrm{e}^{-\lambda t})", Formula, "R(t) = e^(−λt)", kFromTex,
          "pravděpodobnost bezporuchového provozu do času t z intenzity poruch", "", kExponential},
    TTerm{R"(t = \frac{-\ln[R(t)]}{\lambda})", Formula, "t = −ln[R(t)] / λ", kFromTex,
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

// The table with the words said from each TeX, made once.
const std::array<TTerm, kTermRows.size()>& Terms() {
    static const std::array<TTerm, kTermRows.size()> terms = [] {
        static std::array<std::string, kTermRows.size()> words;
        std::array<TTerm, kTermRows.size()> all = kTermRows;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i].Spoken) continue;
            words[i] = SpeakTex(all[i].Tex).value_or("");
            all[i].Spoken = words[i].c_str();
        }
        return all;
    }();
    return terms;
}

// What the program can say of a symbol the course does not know, from its TeX alone.
struct TUnknownTerm {
    std::string Tex;
    std::string Written;
    std::string Spoken;
    TTerm Term;
};

TTermKind KindOf(const TParsedFormula& parsed) {
    const auto& atoms = parsed.Root.Children;
    return std::any_of(atoms.begin(), atoms.end(),
                       [](const TFormulaNode& atom) { return atom.Class == TAtomClass::Rel; })
               ? Formula
               : Quantity;
}

const TTerm& UnknownTerm(const std::string& tex) {
    static std::mutex guard;
    // Node-based: an entry stays where it is while others are added.
    static std::map<std::string, TUnknownTerm, std::less<>> made;
    const std::lock_guard lock(guard);
    auto it = made.find(tex);
    if (it != made.end()) return it->second.Term;
    const TParsedFormula parsed = ParseTex(tex);
    TUnknownTerm& entry = made[tex];
    entry.Tex = tex;
    // TeX the composer cannot read is shown as it was written.
    entry.Written = parsed.Error ? tex : PlainText(parsed.Root);
    entry.Spoken = parsed.Error ? tex : SpeakFormula(parsed.Root);
    entry.Term = TTerm{
        entry.Tex.c_str(), KindOf(parsed), entry.Written.c_str(), entry.Spoken.c_str(), "", "", ""};
    return entry.Term;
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

std::span<const TTerm> Glossary() { return Terms(); }

std::string SpokenBoxName(const TChoiceRow& row, std::size_t cell) {
    return row.SpokenCaption + ": " + Term(row.Cells[cell].Symbol).Spoken;
}

const TTerm* FindTerm(std::string_view tex) {
    const auto& terms = Terms();
    const auto it = std::find_if(terms.begin(), terms.end(), [tex](const TTerm& term) {
        return std::string_view(term.Tex) == tex;
    });
    return it != terms.end() ? &*it : nullptr;
}

const TTerm& Term(const TSymbol& symbol) {
    if (const TTerm* term = FindTerm(symbol.Tex)) return *term;
    return UnknownTerm(symbol.Tex);
}

}  // namespace drill
