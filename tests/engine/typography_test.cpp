// Czech typesetting of the program's own texts: where a line must not end.
#include "engine/numbers/typography.h"

#include <gtest/gtest.h>

#include <string>

namespace drill {
namespace {

// "~" stands for the non-breaking space in the expected texts.
std::string Tilde(std::string text) {
    std::string out;
    // Going byte by byte leaves Czech letters intact, because "~" is ASCII and never occurs inside
    // a multi-byte UTF-8 character. An expected text therefore cannot contain a literal tilde.
    for (char ch : text) out += ch == '~' ? std::string(kNonBreakingSpace) : std::string(1, ch);
    return out;
}

// Shared by both suites below; "~" has its special meaning in `expected` only where the test
// passes it through Tilde.
struct TypesetCase {
    const char* name;
    const char* text;
    const char* expected;
};

class TypographyTest : public ::testing::TestWithParam<TypesetCase> {};

TEST_P(TypographyTest, TiesWhatMustStayTogether) {
    EXPECT_EQ(WithNonBreakingSpaces(GetParam().text), Tilde(GetParam().expected));
}

// A one-letter word is tied to what follows, even in a chain ("k~u~o~s~i"), and a number to its
// unit. The word before an ordinal is tied too ("na~4.~pokus"), but not the one before a plain
// number ("do 500~hodin"). A double or trailing blank stays as it is, even after a one-letter
// word.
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

// The written notation of the glossary and the explanations, set as sub- and superscripts.
class RichTextTest : public ::testing::TestWithParam<TypesetCase> {};

TEST_P(RichTextTest, SetsSubscriptsAndSuperscripts) {
    EXPECT_EQ(AsRichText(GetParam().text), GetParam().expected);
}

// "_" takes one character, not one byte: α is two bytes long and must not be split by a tag. After
// "^" an outer pair of brackets is dropped and inner pairs are counted, so "e^(−(a)b) c" ends its
// superscript at the second closing bracket. Scripts nest. A mark with nothing after it stays as
// text, and an unclosed bracket runs to the end with its tag still closed.
INSTANTIATE_TEST_SUITE_P(
    Notation, RichTextTest,
    ::testing::Values(
        TypesetCase{"Subscript", "F_0 a R_S", "F<sub>0</sub> a R<sub>S</sub>"},
        TypesetCase{"SubscriptOfTwoBytes", "T_α pro α = 0,96", "T<sub>α</sub> pro α = 0,96"},
        TypesetCase{"OneCharacterOnly", "N_1 · λ_1 + N_2",
                    "N<sub>1</sub> · λ<sub>1</sub> + N<sub>2</sub>"},
        TypesetCase{"BracketedSuperscript", "e^(−λt)", "e<sup>−λt</sup>"},
        TypesetCase{"NestedScripts", "R_S(t) = e^(−λ_s · t)",
                    "R<sub>S</sub>(t) = e<sup>−λ<sub>s</sub> · t</sup>"},
        TypesetCase{"BracketsInsideASuperscript", "e^(−(a)b) c", "e<sup>−(a)b</sup> c"},
        TypesetCase{"LetterSuperscript", "1 − (F_0(t))^N", "1 − (F<sub>0</sub>(t))<sup>N</sup>"},
        TypesetCase{"Escaped", "a < b & c > d", "a &lt; b &amp; c &gt; d"},
        TypesetCase{"UnitsAndPowersAsTheyAre", "10⁻⁶ [1/h]: ln(1/α)", "10⁻⁶ [1/h]: ln(1/α)"},
        TypesetCase{"MarkAtTheEnd", "a_", "a_"},
        TypesetCase{"UnclosedBracket", "e^(−λ", "e<sup>−λ</sup>"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace drill
