/*
 * Turns numbers into Czech words. CzechNumber splits a written number at its decimal mark and
 * reads the two sides by different rules, while CzechCardinal builds a whole number from its
 * millions, thousands and the rest below a thousand. Both fall back to reading digit by digit
 * where a single number would be too long. Noun forms and ordinals are chosen separately, so the
 * caller joins them to the number.
 */
#include "engine/numbers/czech_numbers.h"

#include <array>

namespace drill {

namespace {

// Indexed by value, 0 to 19, so the teens are single words; the first ten also serve for reading
// digit by digit.
constexpr std::array<const char*, 20> kUnits{
    "nula",    "jedna",    "dva",      "tři",      "čtyři",    "pět",      "šest",
    "sedm",    "osm",      "devět",    "deset",    "jedenáct", "dvanáct",  "třináct",
    "čtrnáct", "patnáct",  "šestnáct", "sedmnáct", "osmnáct",  "devatenáct"};
// The first two are empty because a remainder below 20 is taken whole from kUnits.
constexpr std::array<const char*, 10> kTens{"",        "",          "dvacet",   "třicet", "čtyřicet",
                                            "padesát", "šedesát", "sedmdesát", "osmdesát", "devadesát"};
constexpr std::array<const char*, 10> kHundreds{"",          "sto",       "dvě stě",    "tři sta", "čtyři sta",
                                                "pět set",   "šest set",  "sedm set",   "osm set", "devět set"};
// The form used after "na", as in "na šestou"; the index is the exponent without its sign.
constexpr std::array<const char*, 21> kPowerOrdinals{
    "nultou",     "první",      "druhou",     "třetí",      "čtvrtou",     "pátou",     "šestou",
    "sedmou",     "osmou",      "devátou",    "desátou",    "jedenáctou",  "dvanáctou", "třináctou",
    "čtrnáctou",  "patnáctou",  "šestnáctou", "sedmnáctou", "osmnáctou",   "devatenáctou", "dvacátou"};
constexpr std::array<const char*, 21> kRootOrdinals{
    "nultá",      "první",      "druhá",      "třetí",      "čtvrtá",      "pátá",      "šestá",
    "sedmá",      "osmá",       "devátá",     "desátá",     "jedenáctá",   "dvanáctá",  "třináctá",
    "čtrnáctá",   "patnáctá",   "šestnáctá",  "sedmnáctá",  "osmnáctá",    "devatenáctá", "dvacátá"};

// Skips empty words, so a table's empty entry or a missing part leaves no double space.
void Append(std::string& out, std::string_view word) {
    if (word.empty()) return;
    if (!out.empty()) out += ' ';
    out += word;
}

// 1..999
std::string BelowThousand(unsigned long value) {
    std::string out;
    // Below 100 this adds nothing. 342 gives "tři sta", then the remainder 42 gives "čtyřicet" and
    // "dva".
    Append(out, kHundreds[value / 100]);
    const unsigned long rest = value % 100;
    if (rest >= 20) {
        Append(out, kTens[rest / 10]);
        if (rest % 10 != 0) Append(out, kUnits[rest % 10]);
    } else if (rest != 0) {
        Append(out, kUnits[rest]);
    }
    return out;
}

// "dva tisíce", "pět tisíc"; the word of the thousand or million after a count of them.
std::string Counted(unsigned long count, const char* one, const char* few, const char* many) {
    // One thousand is "tisíc" without a count before it. Callers pass 1 to 999 and skip zero.
    if (count == 1) return one;
    const std::string number = count == 2 ? "dva" : BelowThousand(count);
    return number + ' ' + (count <= 4 ? few : many);
}

// Accepts digits only, since each character is used as an index; an empty text gives an empty
// string.
std::string Digitwise(std::string_view digits) {
    std::string out;
    for (char d : digits) Append(out, kUnits[static_cast<std::size_t>(d - '0')]);
    return out;
}

// Digits without a leading zero and short enough are one number; others are read one by one.
std::string DigitsAsNumber(std::string_view digits) {
    // Nine digits fit a 32-bit unsigned long and stay under the limit of CzechCardinal. A lone "0"
    // is still read as a number.
    if (digits.size() > 9 || (digits.size() > 1 && digits.front() == '0')) return Digitwise(digits);
    unsigned long value = 0;
    for (char d : digits) value = value * 10 + static_cast<unsigned long>(d - '0');
    return CzechCardinal(value);
}

}  // namespace

std::string CzechCardinal(unsigned long value) {
    if (value == 0) return kUnits[0];
    // Beyond this the count of millions would pass 999 and overrun the table of hundreds.
    if (value >= 1'000'000'000) return Digitwise(std::to_string(value));
    std::string out;
    if (value >= 1'000'000) Append(out, Counted(value / 1'000'000, "milion", "miliony", "milionů"));
    // For 250 000 the count is 250, giving "dvě stě padesát tisíc"; for 1 000 005 it is 0 and the
    // thousands are left out.
    if (value / 1000 % 1000 != 0) Append(out, Counted(value / 1000 % 1000, "tisíc", "tisíce", "tisíc"));
    if (value % 1000 != 0) Append(out, BelowThousand(value % 1000));
    return out;
}

std::string CzechNumber(std::string_view text) {
    std::string whole, decimals;
    bool afterMark = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            (afterMark ? decimals : whole) += c;
        } else if (c == ',' || c == '.') {
            afterMark = true;
        }  // the bytes of a thin space between digit groups are no digits
    }
    // Lets ",5" read like "0,5".
    if (whole.empty()) whole = "0";
    std::string out = DigitsAsNumber(whole);
    if (!afterMark) return out;
    const bool small = whole.size() == 1 && whole[0] <= '4';
    // Agrees with the whole part: "celá" after 0 and 1, "celé" after 2 to 4, "celých" after the
    // others, including 12 or 21.
    const char* mark = !small ? "celých" : whole[0] <= '1' ? "celá" : "celé";
    // The feminine form is needed only before "celé"; without a decimal mark 2 stays "dva".
    if (whole == "2") out = "dvě";
    Append(out, mark);
    std::size_t zeros = 0;
    while (zeros < decimals.size() && decimals[zeros] == '0') ++zeros;
    // In "0,0025" the two zeros are said one by one and "25" is left as a number.
    Append(out, Digitwise(std::string_view(decimals).substr(0, zeros)));
    const std::string_view rest = std::string_view(decimals).substr(zeros);
    // With decimals such as "00" nothing remains, and DigitsAsNumber would add one more "nula" for
    // an empty text.
    if (!rest.empty()) Append(out, rest.size() <= 3 ? DigitsAsNumber(rest) : Digitwise(rest));
    return out;
}

std::string CzechPowerOrdinal(unsigned long value) {
    return value < kPowerOrdinals.size() ? kPowerOrdinals[value] : "";
}

std::string CzechRootOrdinal(unsigned long value) {
    return value < kRootOrdinals.size() ? kRootOrdinals[value] : "";
}

std::string_view CzechNounForm(long long units, int decimals, std::string_view one,
                               std::string_view few, std::string_view many,
                               std::string_view fraction) {
    // Comes first because units holds the digits without the mark: 0,1 arrives as 1 with one
    // decimal and must not take the form for one.
    if (decimals > 0) return fraction;
    // A negative count agrees like its absolute value, so -3 takes `few`.
    const long long count = units < 0 ? -units : units;
    if (count == 1) return one;
    if (count >= 2 && count <= 4) return few;
    return many;
}

}  // namespace drill
