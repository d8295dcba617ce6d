#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/numbers/number_format.h"

namespace drill {

// Why a learner's text is no number. Each kind has its own message: the learner learns what
// was not understood, not only that something was not.
enum class TTypedNumberError {
    None,
    Empty,              // nothing but blanks
    NotANumber,         // no number at the start ("abc")
    Expression,         // a computation, not its value ("1/2", "e^-0,4", "1 - 0,2")
    MissingCaret,       // a power of ten without its caret ("2,0·10-6")
    SeveralSeparators,  // more than one decimal comma or point ("0,98,95", "1.234,5")
    MisplacedSpace,     // a blank that does not separate groups of three digits ("1 5")
    UnitNotExpected,    // text after the number of a result without a unit, or with "%" only
    UnknownUnit,        // text after the number that is not the result's unit ("5 kg")
    OutOfRange,         // beyond what a double holds ("1e999", "1e-999")
};

// A word that may follow the number, and the power of ten it stands for: "%" is -2, so that
// "96 %" reads as 0,96.
struct TUnitWord {
    std::string_view Word;
    int PowerOfTen = 0;
};

struct TTypedNumber {
    TTypedNumberError Error = TTypedNumberError::None;
    double Value = 0;
    // The digits from the first non-zero one to the last one typed. Trailing zeros of a
    // number without a decimal separator are not counted: "10 200" may be 10 205,5 rounded to
    // hundreds, and telling it apart from a value typed to five digits is not possible.
    int SignificantDigits = 0;
    // The decimal place of the last significant digit, after the exponent and the unit's
    // power of ten: "0,99" 2, "4,5e-6" 7, "96 %" 2, "10 200" -2.
    int Decimals = 0;

    bool Read() const { return Error == TTypedNumberError::None; }
};

// Reads what a learner typed into a result field, byte by byte on UTF-8 and without the C
// library's locale (a Czech desktop must not change what "0.5" means):
// - an optional sign ('-', '+', U+2212 minus);
// - digits with a decimal comma or point (or the regional settings' separator of `format`,
//   which the messages' examples are written with: Arabic "٫"), the integer part (and the decimals)
//   optionally in groups of three separated by one blank, no-break space (U+00A0), thin space
//   (U+2009) or narrow no-break space (U+202F): "10 205,50";
// - an optional exponent: "4e-6", "4E-6", "4·10^-6", "4*10^-6", "4×10⁻⁶", "4 · 10^(-6)", or
//   a power of ten alone ("10⁻⁶");
// - optionally one of `units`, with or without a blank before it and in brackets or not
//   ("10205,5 h", "10205,5 [hodin]", "96 %").
// Blanks around the whole are ignored.
TTypedNumber ReadTypedNumber(std::string_view typed, std::span<const TUnitWord> units,
                             const TNumberFormat& format = {});

// How a field's messages show a number it takes, written and said: an example that no
// variant's result is, so that a message never gives an answer away.
struct TFieldExample {
    std::string_view Written;      // with the regional settings' separator: "0,1234"
    std::string_view Spoken = {};  // empty: said as written
    std::string_view Unit = {};    // the result's unit as typed ("h", "1/h"); empty: none
    std::string_view UnitSpoken = {};
    // A power of ten as typed with its caret, "2,5·10^-8", for the message on a missing caret.
    std::string_view Power = {};
    std::string_view PowerSpoken = {};
};

// A message with its spoken form: words where the written one has notation.
struct TSpokenText {
    std::string Written;
    std::string Spoken;
};

// The Czech message for a text that is no number, ending in an example of a number the field
// takes: for Empty and the example 0,1234 "Zadejte číslo, např. 0,1234."
TSpokenText TypedNumberMessage(TTypedNumberError error, const TFieldExample& example);

}  // namespace drill
