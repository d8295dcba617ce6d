// Czech typesetting of the program's own texts: where a line must not end.
#include "engine/typography.h"

#include <gtest/gtest.h>

#include <string>

namespace drill {
namespace {

// "~" stands for the non-breaking space in the expected texts.
std::string Tilde(std::string text) {
    std::string out;
    for (char ch : text) out += ch == '~' ? std::string(kNonBreakingSpace) : std::string(1, ch);
    return out;
}

struct TypesetCase {
    const char* name;
    const char* text;
    const char* expected;
};

class TypographyTest : public ::testing::TestWithParam<TypesetCase> {};

TEST_P(TypographyTest, TiesWhatMustStayTogether) {
    EXPECT_EQ(WithNonBreakingSpaces(GetParam().text), Tilde(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TypographyTest,
    ::testing::Values(
        TypesetCase{"OneLetterWords", "I značka je v čase a z prvků k u o s i",
                    "I~značka je v~čase a~z~prvků k~u~o~s~i"},
        TypesetCase{"OnlyWholeWords", "vztah dává čas", "vztah dává čas"},
        TypesetCase{"NumberAndUnit", "do 500 hodin, 96 % objektů, 10⁻⁶ [1/h] a R(500 h) = 0,8",
                    "do 500~hodin, 96~% objektů, 10⁻⁶~[1/h] a~R(500~h) = 0,8"},
        TypesetCase{"DigitGroups", "250 000 hodin", "250~000~hodin"},
        TypesetCase{"Ordinal", "vyřešeno 2×, nejlépe na 4. pokus", "vyřešeno 2×, nejlépe na~4.~pokus"},
        TypesetCase{"StepCaption", "1. krok: Zaškrtnutý vztah", "1.~krok: Zaškrtnutý vztah"},
        TypesetCase{"BlanksKeptAsTheyAre", "a  b ", "a  b "},
        TypesetCase{"Empty", "", ""}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace drill
