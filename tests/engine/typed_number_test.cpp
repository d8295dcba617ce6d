/*
 * Checks how a number typed by a learner is read and how a refusal is put into words. The reader
 * takes the text with the words allowed for the result's unit and gives either an error or a value
 * with its precision. The message function then turns an error and the field's own example into a
 * written and a spoken sentence. The two halves are tested apart, joined only by the error values,
 * which the using declaration lets the tables name without a prefix.
 */
#include "engine/numbers/typed_number.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/numbers/unit_words.h"

namespace drill {
namespace {

using enum TTypedNumberError;

// The last three fields have defaults so that a row for refused input can end at its error.
struct ReadCase {
    const char* name;
    const char* typed;
    TUnit unit;
    TTypedNumberError error;
    double value = 0;
    // Leading zeros do not count, and trailing zeros count only after a decimal separator: 0,9900
    // has 4 digits, 10 200 has 3. Zero itself has none.
    int significantDigits = 0;
    // The decimal place of the last significant digit, shifted by the exponent: 1,818×10⁻¹⁰ gives
    // 3 + 10 = 13 and 1,0205e4 gives 4 - 4 = 0. It is negative when that digit stands left of the
    // units, as in 250 000, whose 5 gives -4. A percent sign adds 2.
    int decimals = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReadCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadTypedNumberTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadTypedNumberTest, Reads) {
    const ReadCase& c = GetParam();
    const TTypedNumber read = ReadTypedNumber(c.typed, UnitWordsFor(c.unit));
    EXPECT_EQ(read.Error, c.error);
    // For refused input only the error is checked; what the other fields then hold is left open.
    if (c.error != None) return;
    // Allows a few units in the last place, since a value worked out from digits and a power of
    // ten may round differently from the literal in the table.
    EXPECT_DOUBLE_EQ(read.Value, c.value);
    EXPECT_EQ(read.SignificantDigits, c.significantDigits);
    EXPECT_EQ(read.Decimals, c.decimals);
}

// A bare None in the table is the error value, so the missing unit needs a name of its own; the
// rows use both side by side.
constexpr TUnit kNone = TUnit::None;
constexpr TUnit kHours = TUnit::Hours;
constexpr TUnit kRate = TUnit::PerHour;

// The refused rows fix which error wins. With a factor before it, 10 followed by a bare or signed
// number is a power lacking its caret, but "4·10" alone is an expression. A point beside a comma
// is a second separator, not a thousands mark. Blanks must part groups of three, though the last
// group after the separator may be shorter: "0,000 04" reads, "10 20,5" does not. In "4e" the
// letter has no digits after it and is taken as a unit. 1e-999 is refused, not rounded to zero,
// and the longest exponent would not fit a signed 64-bit integer.
const ReadCase kCases[] = {
    {"decimal_comma", "0,6703", kNone, None, 0.6703, 4, 4},
    {"decimal_point", "0.6703", kNone, None, 0.6703, 4, 4},
    {"blanks_around", "  0,9895\t", kNone, None, 0.9895, 4, 4},
    {"no_leading_zero", ",5", kNone, None, 0.5, 1, 1},
    {"integer", "2", kNone, None, 2, 1, 0},
    {"negative_hyphen", "-0,25", kNone, None, -0.25, 2, 2},
    {"negative_unicode_minus", "\u22120,25", kNone, None, -0.25, 2, 2},
    {"plus_sign", "+0,25", kNone, None, 0.25, 2, 2},
    {"groups_with_blank", "10 205,50", kHours, None, 10205.5, 7, 2},
    {"groups_with_no_break_space", "10\u00A0205,5", kHours, None, 10205.5, 6, 1},
    {"groups_with_thin_space", "1\u2009000\u2009000", kHours, None, 1e6, 1, -6},
    {"groups_with_narrow_no_break_space", "250\u202F000", kHours, None, 250000, 2, -4},
    {"grouped_decimals", "0,000 004", kRate, None, 4e-6, 1, 6},
    {"grouped_decimals_short_last_group", "0,000 04", kRate, None, 4e-5, 1, 5},
    {"trailing_zeros_of_integer_not_significant", "10 200", kHours, None, 10200, 3, -2},
    {"trailing_zeros_after_separator_significant", "0,9900", kNone, None, 0.99, 4, 4},
    {"exponent_e", "4e-6", kRate, None, 4e-6, 1, 6},
    {"exponent_capital_e", "4E-6", kRate, None, 4e-6, 1, 6},
    {"exponent_e_positive", "1,0205e4", kHours, None, 10205, 5, 0},
    {"exponent_e_with_plus", "1e+3", kHours, None, 1000, 1, -3},
    {"exponent_middle_dot_caret", "4·10^-6", kRate, None, 4e-6, 1, 6},
    {"exponent_star_caret", "4*10^-6", kRate, None, 4e-6, 1, 6},
    {"exponent_times_superscript", "4×10⁻⁶", kRate, None, 4e-6, 1, 6},
    {"exponent_superscript_two_digits", "1,818×10⁻¹⁰", kRate, None, 1.818e-10, 4, 13},
    {"exponent_superscript_positive", "2,5·10⁵", kHours, None, 2.5e5, 2, -4},
    {"exponent_blanks_and_parentheses", "4 · 10^(-6)", kRate, None, 4e-6, 1, 6},
    {"exponent_letter_x", "4,5x10^-6", kRate, None, 4.5e-6, 2, 7},
    {"exponent_unicode_minus", "4·10^\u22126", kRate, None, 4e-6, 1, 6},
    {"power_of_ten_alone", "10^-5", kRate, None, 1e-5, 1, 5},
    {"power_of_ten_alone_superscript", "10⁻⁵", kRate, None, 1e-5, 1, 5},
    {"unit_after_blank", "10205,5 h", kHours, None, 10205.5, 6, 1},
    {"unit_word", "10205,5 hodin", kHours, None, 10205.5, 6, 1},
    {"unit_without_blank", "10205,5h", kHours, None, 10205.5, 6, 1},
    {"unit_in_brackets", "10205,5 [hodin]", kHours, None, 10205.5, 6, 1},
    {"rate_unit", "4e-6 1/h", kRate, None, 4e-6, 1, 6},
    {"rate_unit_after_group", "0,000 004 1/h", kRate, None, 4e-6, 1, 6},
    {"rate_unit_superscript", "4·10⁻⁶ h⁻¹", kRate, None, 4e-6, 1, 6},
    {"percent_is_hundredths", "96 %", kNone, None, 0.96, 2, 2},
    {"percent_with_decimals", "98,95%", kNone, None, 0.9895, 4, 4},
    {"exponent_and_unit", "1,0205e4 hodin", kHours, None, 10205, 5, 0},
    {"zero", "0", kNone, None, 0, 0, 0},

    {"empty", "", kNone, Empty},
    {"only_blanks", " \u00A0 ", kNone, Empty},
    {"letters", "abc", kNone, NotANumber},
    {"sign_alone", "-", kNone, NotANumber},
    {"separator_without_decimals", "5,", kNone, NotANumber},
    {"two_decimal_commas", "0,98,95", kNone, SeveralSeparators},
    {"comma_and_point", "1.234,5", kHours, SeveralSeparators},
    {"fraction", "1/2", kNone, Expression},
    {"power_of_e", "e^-0,4", kNone, Expression},
    {"logarithm", "ln(0,96)", kNone, Expression},
    {"difference", "1 - 0,2", kNone, Expression},
    {"ten_without_power", "4·10", kRate, Expression},
    {"unclosed_parenthesis", "4·10^(-6", kRate, Expression},
    {"caret_without_ten", "4^-6", kRate, Expression},
    {"power_without_caret", "2,0·10-6", kRate, MissingCaret},
    {"power_without_caret_star_and_blanks", "2 * 10 -6", kRate, MissingCaret},
    {"power_without_caret_or_sign", "2,5·10 4", kHours, MissingCaret},
    {"half_bracketed_unit", "10205,5 (hodin]", kHours, Expression},
    {"letter_instead_of_bracket", "10205,5 xhodin]", kHours, UnknownUnit},
    {"unclosed_bracket", "10205,5 [hodin", kHours, UnknownUnit},
    {"blank_inside_digits", "1 5", kNone, MisplacedSpace},
    {"group_of_two", "10 20,5", kHours, MisplacedSpace},
    {"long_first_group", "10205 500", kHours, MisplacedSpace},
    {"unit_of_unitless_result", "0,5 h", kNone, UnitNotExpected},
    {"other_unit", "5 kg", kHours, UnknownUnit},
    {"rate_unit_for_hours", "5 1/h", kHours, UnknownUnit},
    {"other_rate_unit", "4e-6 1/s", kRate, UnknownUnit},
    {"e_without_exponent", "4e", kRate, UnknownUnit},
    {"unit_twice", "5 h h", kHours, UnknownUnit},
    {"too_large", "1e999", kNone, OutOfRange},
    {"too_small", "1e-999", kNone, OutOfRange},
    {"huge_exponent", "1e99999999999999999999", kNone, OutOfRange},
};

// The row's name becomes part of the test's name, so it must be unique in its table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, ReadTypedNumberTest, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(ReadTypedNumberTest, ReadsTheRegionalSeparatorBesideCommaAndPoint) {
    // The regional separator is accepted in addition to comma and point, not in their place.
    // Mixing it with a comma still makes two separators and is refused. The empty braces in the
    // calls pass no unit words.
    const TNumberFormat arabic{"٫"};
    EXPECT_DOUBLE_EQ(ReadTypedNumber("0٫6703", {}, arabic).Value, 0.6703);
    EXPECT_DOUBLE_EQ(ReadTypedNumber("0,6703", {}, arabic).Value, 0.6703);
    EXPECT_EQ(ReadTypedNumber("0٫98,95", {}, arabic).Error, SeveralSeparators);
}

struct MessageCase {
    const char* name;
    TTypedNumberError error;
    const char* written;
    const char* spoken;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class TypedNumberMessageTest : public ::testing::TestWithParam<MessageCase> {};

// Each message whole: what was not understood is the part a learner acts on.
TEST_P(TypedNumberMessageTest, SaysWhatWasNotUnderstoodWithTheFieldsExample) {
    const MessageCase& c = GetParam();
    // Spoken is left unset here, so the spoken sentences are expected to repeat the written
    // 1250,5. Power and PowerSpoken serve the missing caret alone.
    const TFieldExample hours{.Written = "1250,5",
                              .Unit = "h",
                              .UnitSpoken = "hodina",
                              .Power = "2,5·10^-4",
                              .PowerSpoken = "2,5 krát 10 stříška minus 4"};
    const TSpokenText message = TypedNumberMessage(c.error, hours);
    EXPECT_EQ(message.Written, c.written);
    EXPECT_EQ(message.Spoken, c.spoken);
}

// The spoken text is no copy of the written one: "např." is said in full, the dash becomes a
// comma, and the unit leaves its brackets as a word, (h) turning into "hodina". None has no row,
// as a number that was read needs no message.
const MessageCase kMessages[] = {
    {"empty", Empty, "Zadejte číslo, např. 1250,5.", "Zadejte číslo, například 1250,5."},
    {"not_a_number", NotANumber, "Zadaný text není číslo. Zadejte číslo, např. 1250,5.",
     "Zadaný text není číslo. Zadejte číslo, například 1250,5."},
    {"expression", Expression,
     "Program výrazy nepočítá – spočítejte je a zadejte výsledné číslo, např. 1250,5.",
     "Program výrazy nepočítá, spočítejte je a zadejte výsledné číslo, například 1250,5."},
    {"missing_caret", MissingCaret, "Mocninu deseti pište se stříškou, např. 2,5·10^-4.",
     "Mocninu deseti pište se stříškou, například 2,5 krát 10 stříška minus 4."},
    {"several_separators", SeveralSeparators,
     "Číslo má více než jednu desetinnou čárku nebo tečku. Zadejte číslo, např. 1250,5.",
     "Číslo má více než jednu desetinnou čárku nebo tečku. Zadejte číslo, například 1250,5."},
    {"misplaced_space", MisplacedSpace,
     "Mezery smějí v čísle oddělovat jen trojice číslic. Zadejte číslo, např. 1250,5.",
     "Mezery smějí v čísle oddělovat jen trojice číslic. Zadejte číslo, například 1250,5."},
    {"unit_not_expected", UnitNotExpected,
     "Tento výsledek nemá jednotku. Zadejte číslo, např. 1250,5.",
     "Tento výsledek nemá jednotku. Zadejte číslo, například 1250,5."},
    {"unknown_unit", UnknownUnit,
     "Za číslem může stát jen jednotka výsledku (h). Zadejte číslo, např. 1250,5.",
     "Za číslem může stát jen jednotka výsledku, hodina. Zadejte číslo, například 1250,5."},
    {"out_of_range", OutOfRange,
     "Číslo je příliš velké nebo příliš malé. Zadejte číslo, např. 1250,5.",
     "Číslo je příliš velké nebo příliš malé. Zadejte číslo, například 1250,5."},
};

INSTANTIATE_TEST_SUITE_P(Table, TypedNumberMessageTest, ::testing::ValuesIn(kMessages),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(TypedNumberMessageTest, SaysTheExampleAsTheFieldSpellsItOut) {
    // Here the example has a spoken form of its own, which must replace the written one in speech.
    // Power is unset because an unknown unit does not call for it.
    const TFieldExample rate{.Written = "2,5e-4 nebo 2,5·10^-4",
                             .Spoken = "2,5 e minus 4 nebo 2,5 krát 10 stříška minus 4",
                             .Unit = "1/h",
                             .UnitSpoken = "jedna lomeno hodina"};
    const TSpokenText message = TypedNumberMessage(UnknownUnit, rate);
    EXPECT_EQ(message.Written, "Za číslem může stát jen jednotka výsledku (1/h). Zadejte číslo, "
                               "např. 2,5e-4 nebo 2,5·10^-4.");
    // Both the unit and the example are taken in their spoken forms, so neither "1/h" nor the
    // caret reaches the speech.
    EXPECT_EQ(message.Spoken,
              "Za číslem může stát jen jednotka výsledku, jedna lomeno hodina. Zadejte číslo, "
              "například 2,5 e minus 4 nebo 2,5 krát 10 stříška minus 4.");
}

}  // namespace
}  // namespace drill
