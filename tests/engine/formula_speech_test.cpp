// The words a screen reader hears for a formula, made from its TeX, against the words written
// by hand beside each formula of the data.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/czech_numbers.h"
#include "engine/formula_speech.h"
#include "support/data_formulas.h"

namespace drill {
namespace {

// Where the generated words differ from the hand-written ones, what they say instead. The
// hand-written words add the unit of a time argument, which the formula does not write.
const std::map<std::string, std::string> kGeneratedInstead = {
    {"W2-2",
     "R s v čase tisíc se rovná e na minus čtyři krát deset na minus pátou krát tisíc, to je e na "
     "minus nula celá nula čtyři"},
    {"W6-1",
     "R v čase pět set se rovná e na minus nula celá nula nula nula dvacet pět krát pět set, to je e "
     "na minus nula celá sto dvacet pět"},
    {"W6-2", "f v čase pět set se rovná nula celá nula nula nula dvacet pět krát e na minus nula celá "
             "sto dvacet pět"},
};

TEST(FormulaSpeechTest, SaysEveryFormulaOfTheDataAsItsHandWrittenWords) {
    for (const auto& formula : test::DataFormulas()) {
        const auto spoken = SpeakTex(formula.Tex);
        ASSERT_TRUE(spoken) << formula.Name;
        const auto instead = kGeneratedInstead.find(formula.Name);
        if (instead == kGeneratedInstead.end()) {
            EXPECT_EQ(*spoken, formula.Spoken) << formula.Name << " " << formula.Tex;
        } else {
            EXPECT_EQ(*spoken, instead->second) << formula.Name << " " << formula.Tex;
            EXPECT_NE(formula.Spoken, instead->second) << formula.Name << " is no difference any more";
        }
    }
}

TEST(FormulaSpeechTest, LeavesNoNotationInTheWords) {
    for (const auto& formula : test::DataFormulas()) {
        const std::string spoken = SpeakTex(formula.Tex).value_or("_");
        EXPECT_EQ(spoken.find_first_of("_^{}\\()[]/=+"), std::string::npos) << formula.Name << ": " << spoken;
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
        TSpoken{"ArgumentOfAFunction", R"(F_0(t))", "F nula od t"}),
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
                      TNumber{"Millions", "2000000", "dva miliony"},
                      TNumber{"LeadingZerosOfTheDecimals", "0,004", "nula celá nula nula čtyři"},
                      TNumber{"LongDecimalsDigitByDigit", "0,0001818", "nula celá nula nula nula jedna osm jedna osm"},
                      TNumber{"ManyWholes", "12,5", "dvanáct celých pět"},
                      TNumber{"TooLongToSay", "12345678901", "jedna dva tři čtyři pět šest sedm osm devět nula jedna"}),
    [](const auto& row) { return std::string(row.param.Name); });

}  // namespace
}  // namespace drill
