// The words a screen reader hears for a formula, made from its TeX: every formula of the data
// against its proofread words, and the reader's rules case by case.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/numbers/czech_numbers.h"
#include "engine/tex/formula_speech.h"
#include "engine/glossary.h"
#include "support/data_formulas.h"

namespace drill {
namespace {

// What a screen reader says for each formula of the data, the words it is read in nowhere
// else: a change to the reader or to a formula's TeX shows here, to be proofread.
const std::map<std::string, std::string> kExpectedWords = {
    {"N", "N"},
    {"t", "t"},
    {"R", "R"},
    {"F", "F"},
    {"f", "f"},
    {"g", "g"},
    {"F_0", "F nula"},
    {"R_0", "R nula"},
    {"F_S", "F s"},
    {"R_S", "R s"},
    {"F_0 = N-tá odmocnina z F_S", "F nula se rovná N-tá odmocnina z F s"},
    {"F_S = N · F_0", "F s se rovná N krát F nula"},
    {"R_S = N · R_0", "R s se rovná N krát R nula"},
    {"R_0 = N-tá odmocnina z R_S", "R nula se rovná N-tá odmocnina z R s"},
    {"N = R_S / R_0", "N se rovná R s lomeno R nula"},
    {"λ", "lambda"},
    {"T_S", "T s"},
    {"T_α", "T alfa"},
    {"α", "alfa"},
    {"λ = −(1/t) · ln(1 − F(t))",
     "lambda se rovná minus jedna lomeno t krát přirozený logaritmus výrazu jedna minus F od t"},
    {"λ = 1/T_S", "lambda se rovná jedna lomeno T s"},
    {"λ_S(t) = N_1 · λ_1 + N_2 · λ_2",
     "lambda s od t se rovná N jedna krát lambda jedna plus N dva krát lambda dva"},
    {"R_S(t) = e^(−λ_S · t)", "R s od t se rovná e na minus lambda s krát t"},
    {"R_S(t) = 1 − (F_0(t))^N", "R s od t se rovná jedna minus F nula od t na N-tou"},
    {"ρ", "ró"},
    {"μ", "mí"},
    {"T_α = (1/λ) · ln(1/α)",
     "T alfa se rovná jedna lomeno lambda krát přirozený logaritmus zlomku jedna lomeno alfa"},
    {"T_S = 1/λ", "T s se rovná jedna lomeno lambda"},
    {"λ = ln(1/α) / T_α",
     "lambda se rovná přirozený logaritmus zlomku jedna lomeno alfa, to celé lomeno T alfa"},
    {"f(t) = λ · e^(−λt)", "f od t se rovná lambda krát e na minus lambda t"},
    {"F(t) = 1 − e^(−λt)", "F od t se rovná jedna minus e na minus lambda t"},
    {"t = T_S", "t se rovná T s"},
    {"λ = f / e^(−λt)", "lambda se rovná f lomeno e na minus lambda t"},
    {"R(t) = e^(−λt)", "R od t se rovná e na minus lambda t"},
    {"t = −ln[R(t)] / λ", "t se rovná minus přirozený logaritmus z R od t, to celé lomeno lambda"},
    {"W1-1", "R nula se rovná desátá odmocnina z nula celá devět"},
    {"W2-1",
     "lambda s se rovná třicet krát deset na minus šestou plus sto krát deset na minus sedmou, to "
     "je čtyři krát deset na minus pátou za hodinu"},
    {"W2-2",
     "R s v čase tisíc hodin se rovná e na minus čtyři krát deset na minus pátou krát tisíc, to je "
     "e na minus nula celá nula čtyři"},
    {"W3-1", "lambda krát T s se rovná jedna"},
    {"W3-2", "lambda t se rovná lambda krát T s, to je jedna"},
    {"W3-3",
     "lambda se rovná nula celá nula nula nula jedna osm jedna osm lomeno e na minus jedna"},
    {"W4-1", "lambda se rovná jedna lomeno dvě stě padesát tisíc"},
    {"W4-2",
     "t se rovná minus přirozený logaritmus z nula celá devadesát šest, to celé lomeno nula celá "
     "nula nula nula nula nula čtyři"},
    {"W5-1",
     "lambda se rovná přirozený logaritmus zlomku jedna lomeno nula celá osm, to celé lomeno pět "
     "set"},
    {"W5-2",
     "T s se rovná jedna lomeno lambda, to je pět set lomeno přirozený logaritmus z jedna celá "
     "dvacet pět"},
    {"W6-1",
     "R v čase pět set hodin se rovná e na minus nula celá nula nula nula dvacet pět krát pět set, "
     "to je e na minus nula celá sto dvacet pět"},
    {"W6-2",
     "f v čase pět set hodin se rovná nula celá nula nula nula dvacet pět krát e na minus nula "
     "celá sto dvacet pět"},
    {"W6-3", "T s se rovná jedna lomeno nula celá nula nula nula dvacet pět"},
};

TEST(FormulaSpeechTest, SaysEveryFormulaOfTheDataAsProofread) {
    std::set<std::string> said;
    for (const auto& formula : test::DataFormulas()) {
        const auto spoken = SpeakTex(formula.Tex);
        ASSERT_TRUE(spoken) << formula.Name;
        const auto expected = kExpectedWords.find(formula.Name);
        ASSERT_NE(expected, kExpectedWords.end())
            << formula.Name << " has no proofread words: " << *spoken;
        EXPECT_EQ(*spoken, expected->second) << formula.Name << " " << formula.Tex;
        said.insert(formula.Name);
    }
    EXPECT_EQ(said.size(), kExpectedWords.size()) << "words of a formula the data no longer has";
}

// A symbol's entry in the glossary gives a screen reader the proofread words of that very
// symbol, not those of another one or none; a letter's, written by hand, too.
TEST(FormulaSpeechTest, GlossaryGivesEachSymbolItsProofreadWords) {
    for (const TTerm& term : Glossary()) {
        const auto expected = kExpectedWords.find(term.Written);
        ASSERT_NE(expected, kExpectedWords.end()) << term.Written;
        ASSERT_NE(term.Spoken, nullptr) << term.Written;
        EXPECT_EQ(std::string(term.Spoken), expected->second) << term.Written;
    }
}

TEST(FormulaSpeechTest, LeavesNoNotationInTheWords) {
    for (const auto& formula : test::DataFormulas()) {
        const std::string spoken = SpeakTex(formula.Tex).value_or("_");
        EXPECT_EQ(spoken.find_first_of("_^{}\\()[]/=+"), std::string::npos)
            << formula.Name << ": " << spoken;
    }
}

struct TSpoken {
    const char* Name;
    const char* Tex;
    const char* Words;
};

class SpokenFormulaTest : public ::testing::TestWithParam<TSpoken> {};

TEST_P(SpokenFormulaTest, ReadsAsCzech) { EXPECT_EQ(SpeakTex(GetParam().Tex), GetParam().Words); }

INSTANTIATE_TEST_SUITE_P(
    Table, SpokenFormulaTest,
    ::testing::Values(
        TSpoken{"PowerOfTenAsOrdinal", R"(10^{-6})", "deset na minus šestou"},
        TSpoken{"PowerOfALetterAsOrdinal", R"(x^N)", "x na N-tou"},
        TSpoken{"PowerOfEAsExpression", R"(e^{-\lambda t})", "e na minus lambda t"},
        TSpoken{"SquareRoot", R"(\sqrt{2})", "odmocnina z dva"},
        TSpoken{"RootOfAHighDegree", R"(\sqrt[25]{x})", "odmocnina stupně dvacet pět z x"},
        TSpoken{"CompoundNumerator", R"(\frac{a + b}{c})", "a plus b, to celé lomeno c"},
        TSpoken{"PointAsDecimalMark", "2.5", "dvě celé pět"},
        TSpoken{"UnitAfterAValue", R"(500\ \mathrm{[h]})", "pět set hodin"},
        TSpoken{"ArgumentOfAFunction", R"(F_0(t))", "F nula od t"},
        TSpoken{"TimeAsArgument", R"(R(500))", "R v čase pět set"},
        TSpoken{"TimeInHoursAsArgument", R"(R(500\,\mathrm{h}))", "R v čase pět set hodin"},
        TSpoken{"ExpressionAsArgument", R"(R(2t))", "R od dva t"},
        // e is Euler's number, no function: a bracket after it is a factor.
        TSpoken{"BracketAfterEIsNoArgument", R"(e(t))", "e t"},
        // Where the logarithm's argument is more than one quantity, the ear hears where it
        // begins: "ln 1 − F(t)" and "ln(1 − F(t))" must not sound alike.
        TSpoken{"LogarithmOfAFraction", R"(\ln\dfrac{1}{0{,}9})",
                "přirozený logaritmus zlomku jedna lomeno nula celá devět"},
        TSpoken{"LogarithmOfAnExpression", R"(\ln(1 - F(t)))",
                "přirozený logaritmus výrazu jedna minus F od t"},
        TSpoken{"LogarithmOfANumber", R"(\ln 0{,}96)",
                "přirozený logaritmus z nula celá devadesát šest"},
        TSpoken{"LogarithmOfAValueInBrackets", R"(\ln[R(t)])", "přirozený logaritmus z R od t"},
        TSpoken{"LogarithmBeforeASum", R"(\ln 2 + 1)", "přirozený logaritmus z dva plus jedna"},
        // The common logarithm is told apart from the natural one it is mistaken for.
        TSpoken{"CommonLogarithmOfANumber", R"(\log 1000)", "dekadický logaritmus z tisíc"},
        TSpoken{"CommonLogarithmOfAFraction", R"(\log\frac{1}{0{,}9})",
                "dekadický logaritmus zlomku jedna lomeno nula celá devět"},
        // Upright, as the pictures set the constant and a naming subscript, they read alike.
        TSpoken{"UprightEAsExpression", R"(\mathrm{e}^{-\lambda t})", "e na minus lambda t"},
        TSpoken{"BracketAfterUprightEIsNoArgument", R"(\mathrm{e}(t))", "e t"},
        TSpoken{"UprightSubscript", R"(R_\mathrm{S}(t))", "R s od t"}),
    [](const auto& row) { return std::string(row.param.Name); });

struct TNumber {
    const char* Name;
    const char* Text;
    const char* Words;
};

class CzechNumberTest : public ::testing::TestWithParam<TNumber> {};

TEST_P(CzechNumberTest, ReadsAsCzech) { EXPECT_EQ(CzechNumber(GetParam().Text), GetParam().Words); }

INSTANTIATE_TEST_SUITE_P(
    Table, CzechNumberTest,
    ::testing::Values(TNumber{"Zero", "0", "nula"}, TNumber{"Teen", "17", "sedmnáct"},
                      TNumber{"Hundreds", "245", "dvě stě čtyřicet pět"},
                      TNumber{"FewThousands", "3004", "tři tisíce čtyři"},
                      TNumber{"ManyThousands", "250\u2009000", "dvě stě padesát tisíc"},
                      TNumber{"OneThousand", "1000", "tisíc"},
                      TNumber{"FourThousands", "4000", "čtyři tisíce"},
                      TNumber{"FiveThousands", "5000", "pět tisíc"},
                      TNumber{"Millions", "2000000", "dva miliony"},
                      TNumber{"FourMillions", "4000000", "čtyři miliony"},
                      TNumber{"FiveMillions", "5000000", "pět milionů"},
                      TNumber{"LeadingZerosOfTheDecimals", "0,004", "nula celá nula nula čtyři"},
                      TNumber{"LongDecimalsDigitByDigit", "0,0001818",
                              "nula celá nula nula nula jedna osm jedna osm"},
                      TNumber{"ManyWholes", "12,5", "dvanáct celých pět"},
                      TNumber{"TooLongToSay", "12345678901",
                              "jedna dva tři čtyři pět šest sedm osm devět nula jedna"}),
    [](const auto& row) { return std::string(row.param.Name); });

// Each hundreds word has its own form after the count: sto, dvě stě, tři sta, pět set.
class CzechHundredsTest : public ::testing::TestWithParam<TNumber> {};

TEST_P(CzechHundredsTest, ReadsAsCzech) {
    EXPECT_EQ(CzechNumber(GetParam().Text), GetParam().Words);
    EXPECT_EQ(CzechCardinal(std::stoul(GetParam().Text)), GetParam().Words);
}

INSTANTIATE_TEST_SUITE_P(Table, CzechHundredsTest,
                         ::testing::Values(TNumber{"OneHundred", "100", "sto"},
                                           TNumber{"TwoHundred", "200", "dvě stě"},
                                           TNumber{"ThreeHundred", "300", "tři sta"},
                                           TNumber{"FourHundred", "400", "čtyři sta"},
                                           TNumber{"FiveHundred", "500", "pět set"},
                                           TNumber{"SixHundred", "600", "šest set"},
                                           TNumber{"SevenHundred", "700", "sedm set"},
                                           TNumber{"EightHundred", "800", "osm set"},
                                           TNumber{"NineHundred", "900", "devět set"}),
                         [](const auto& row) { return std::string(row.param.Name); });

}  // namespace
}  // namespace drill
