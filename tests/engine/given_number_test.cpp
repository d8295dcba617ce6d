// Numbers a task gives, written from their exact decimal digits as the course writes them: in
// its texts, in TeX and in the words of the worked solution.
#include "engine/numbers/given_number.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace drill {

void PrintTo(const TGivenNumber& n, std::ostream* os) { *os << n.Units << "e-" << n.Decimals; }

namespace {

struct TNumberCase {
    const char* Name;
    TGivenNumber Number;
    const char* Written;
    const char* Tex;
    const char* Words;
};

class GivenNumberTest : public ::testing::TestWithParam<TNumberCase> {};

TEST_P(GivenNumberTest, IsWrittenAsTheCourseWritesIt) {
    const TNumberCase& c = GetParam();
    EXPECT_EQ(Written(c.Number), c.Written);
    EXPECT_EQ(Tex(c.Number), c.Tex);
    EXPECT_EQ(Words(c.Number), c.Words);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, GivenNumberTest,
    ::testing::Values(
        TNumberCase{"Probability", Given(9, 1), "0,9", "0{,}9", "nula celá devět"},
        TNumberCase{"TwoDecimals", Given(85, 2), "0,85", "0{,}85", "nula celá osmdesát pět"},
        TNumberCase{"TrailingZerosDropped", Given(900, 3), "0,9", "0{,}9", "nula celá devět"},
        TNumberCase{"LeadingZerosOneByOne", Given(25, 5), "0,00025", "0{,}00025",
                    "nula celá nula nula nula dvacet pět"},
        TNumberCase{"FourDigitsOneByOne", Given(1818, 7), "0,0001818", "0{,}0001818",
                    "nula celá nula nula nula jedna osm jedna osm"},
        TNumberCase{"HundredsAfterTheComma", Given(125, 3), "0,125", "0{,}125",
                    "nula celá sto dvacet pět"},
        TNumberCase{"OneWhole", Given(125, 2), "1,25", "1{,}25", "jedna celá dvacet pět"},
        TNumberCase{"TwoWholes", Given(25, 1), "2,5", "2{,}5", "dvě celé pět"},
        TNumberCase{"FiveWholes", Given(502, 2), "5,02", "5{,}02", "pět celých nula dvě"},
        TNumberCase{"Teen", Given(11), "11", "11", "jedenáct"},
        TNumberCase{"Hundreds", Given(190), "190", "190", "sto devadesát"},
        TNumberCase{"FourDigitsUngrouped", Given(1000), "1000", "1000", "tisíc"},
        TNumberCase{"TwoThousand", Given(2000), "2000", "2000", "dva tisíce"},
        TNumberCase{"FiveThousand", Given(5000), "5000", "5000", "pět tisíc"},
        TNumberCase{"FiveDigitsGrouped", Given(10'000), "10 000", "10\\,000", "deset tisíc"},
        TNumberCase{"TwentyTwoThousand", Given(22'000), "22 000", "22\\,000", "dvacet dva tisíc"},
        TNumberCase{"QuarterMillion", Given(250'000), "250 000", "250\\,000",
                    "dvě stě padesát tisíc"},
        TNumberCase{"ThousandsAndRest", Given(10'205), "10 205", "10\\,205",
                    "deset tisíc dvě stě pět"}),
    [](const auto& p) { return std::string(p.param.Name); });

struct TPowerCase {
    const char* Name;
    TPowerOfTen Number;
    const char* Written;
    const char* Tex;
    const char* Words;
    const char* SpokenDigits;
};

class PowerOfTenTest : public ::testing::TestWithParam<TPowerCase> {};

TEST_P(PowerOfTenTest, IsWrittenAsTheCourseWritesIt) {
    const TPowerCase& c = GetParam();
    EXPECT_EQ(Written(c.Number), c.Written);
    EXPECT_EQ(Tex(c.Number), c.Tex);
    EXPECT_EQ(Words(c.Number), c.Words);
    EXPECT_EQ(SpokenDigits(c.Number), c.SpokenDigits);
}

INSTANTIATE_TEST_SUITE_P(Powers, PowerOfTenTest,
                         ::testing::Values(TPowerCase{"FactorOneUnwritten",
                                                      {Given(1), -6},
                                                      "10⁻⁶",
                                                      "10^{-6}",
                                                      "deset na minus šestou",
                                                      "10 na minus šestou"},
                                           TPowerCase{"WholeFactor",
                                                      {Given(2), -7},
                                                      "2 · 10⁻⁷",
                                                      "2 \\cdot 10^{-7}",
                                                      "dvě krát deset na minus sedmou",
                                                      "2 krát 10 na minus sedmou"},
                                           TPowerCase{
                                               "DecimalFactor",
                                               {Given(111, 2), -5},
                                               "1,11 · 10⁻⁵",
                                               "1{,}11 \\cdot 10^{-5}",
                                               "jedna celá jedenáct krát deset na minus pátou",
                                               "1,11 krát 10 na minus pátou"}),
                         [](const auto& p) { return std::string(p.param.Name); });

TEST(GivenNumberArithmeticTest, IsExactInDecimal) {
    EXPECT_EQ(Given(25, 5) * Given(500), Given(125, 3));
    EXPECT_EQ(Given(30) * Given(1, 6) + Given(100) * Given(1, 7), Given(4, 5));
    const TPowerOfTen sum = AsPowerOfTen(Given(190) * Given(5, 8) + Given(80) * Given(2, 8));
    EXPECT_EQ(sum.Factor, Given(111, 2));
    EXPECT_EQ(sum.Exponent, -5);
    EXPECT_EQ((TPowerOfTen{Given(25, 1), -4}.Exact()), Given(25, 5));
}

// 1/x is written as a decimal only where it has few enough decimals; zero has no inverse.
TEST(GivenNumberArithmeticTest, ShortInverseOnlyWhereItIsShort) {
    EXPECT_EQ(ShortInverse(Given(8, 1), 4), Given(125, 2));   // 1/0,8 = 1,25
    EXPECT_EQ(ShortInverse(Given(250'000), 9), Given(4, 6));  // 0,000004
    EXPECT_EQ(ShortInverse(Given(15'000), 9), std::nullopt);  // 0,0000666…
    EXPECT_EQ(ShortInverse(Given(64, 2), 3), std::nullopt);   // 1,5625 needs four
    EXPECT_EQ(ShortInverse(Given(64, 2), 4), Given(15625, 4));
    EXPECT_EQ(ShortInverse(Given(0), 4), std::nullopt);
    EXPECT_EQ(ShortInverse(Given(3), 20), std::nullopt);  // beyond a long long
}

// The value is the one a literal of the same digits has, so the course's results come out
// bit for bit as before.
TEST(GivenNumberArithmeticTest, ValueIsTheLiteralsValue) {
    EXPECT_EQ(Given(9, 1).Value(), 0.9L);
    EXPECT_EQ(Given(1818, 7).Value(), 0.0001818L);
    EXPECT_EQ(Given(25, 5).Value(), 0.00025L);
    EXPECT_EQ((TPowerOfTen{Given(1), -7}.Value()), 1e-7L);
}

TEST(OrdinalTest, ReadsRootsAndPowers) {
    EXPECT_EQ(FeminineOrdinal(10), "desátá");
    EXPECT_EQ(FeminineOrdinal(5), "pátá");
    EXPECT_EQ(FeminineOrdinal(20), "dvacátá");
    EXPECT_EQ(AccusativeOrdinal(8), "osmou");
    EXPECT_EQ(AccusativeOrdinal(3), "třetí");
    EXPECT_EQ(Superscript(-8), "⁻⁸");
}

}  // namespace
}  // namespace drill
