/*
 * Keeps decimal numbers as an integer with a count of decimals and turns them into digits, TeX or
 * Czech words by integer arithmetic alone; only the two Value methods go to floating point. Given
 * brings a number to one normal form, and products, sums, inverses and powers of ten return
 * through it, so that the memberwise comparison finds equal numbers equal. WrittenWith serves both
 * the plain and the TeX form, while Words builds on Whole and BelowThousand. The power-of-ten
 * writers reuse the writers of plain numbers for the factor and leave it out when IsOne holds.
 */
#include "engine/numbers/given_number.h"

#include <array>
#include <cstdlib>
#include <string_view>

namespace drill {

namespace {

// n may be at most 18, as 10^19 no longer fits a long long; zero or a negative n gives 1.
long long PowerOfTen(int n) {
    long long p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

// Feminine where Czech tells (jedna, dvě): the course reads "jedna lomeno …", "dvě stě".
constexpr std::array<std::string_view, 10> kOnes{"nula", "jedna", "dvě",  "tři", "čtyři",
                                                 "pět",  "šest",  "sedm", "osm", "devět"};
constexpr std::array<std::string_view, 10> kTeens{"deset",   "jedenáct",  "dvanáct",  "třináct",
                                                  "čtrnáct", "patnáct",   "šestnáct", "sedmnáct",
                                                  "osmnáct", "devatenáct"};
// Entry 0 is empty so that Append skips it; entry 1 is not reached, since 10 to 19 come from
// kTeens.
constexpr std::array<std::string_view, 10> kTens{"",         "",         "dvacet",  "třicet",
                                                 "čtyřicet", "padesát",  "šedesát", "sedmdesát",
                                                 "osmdesát", "devadesát"};
constexpr std::array<std::string_view, 10> kHundreds{
    "",        "sto",      "dvě stě",  "tři sta", "čtyři sta",
    "pět set", "šest set", "sedm set", "osm set", "devět set"};

// Puts a blank only between words, so callers can pass an empty table entry without leaving a
// double or leading blank.
void Append(std::string& text, std::string_view word) {
    if (word.empty()) return;
    if (!text.empty()) text += ' ';
    text += word;
}

// 1 to 999; `countsThousands` reads a final two as "dva" ("dva tisíce", "dvacet dva tisíc").
std::string BelowThousand(long long n, bool countsThousands = false) {
    std::string text;
    Append(text, kHundreds[static_cast<std::size_t>(n / 100)]);
    const long long rest = n % 100;
    // 10 to 19 are single words in Czech and cannot be put together from tens and ones: 215 gives
    // "dvě stě patnáct", 225 "dvě stě dvacet pět".
    if (rest >= 10 && rest < 20) {
        Append(text, kTeens[static_cast<std::size_t>(rest - 10)]);
    } else {
        Append(text, kTens[static_cast<std::size_t>(rest / 10)]);
        if (rest % 10 == 2 && countsThousands)
            Append(text, "dva");
        else if (rest % 10 != 0)
            Append(text, kOnes[static_cast<std::size_t>(rest % 10)]);
    }
    return text;
}

// Splits n into groups of three digits, each read by BelowThousand, whose tables limit the
// millions to 999. Zero needs its own return because BelowThousand gives no word for it.
std::string Whole(long long n) {
    if (n == 0) return std::string(kOnes[0]);
    std::string text;
    if (const long long millions = n / 1'000'000; millions > 0)
        text = BelowThousand(millions, true) + (millions == 1  ? " milion"
                                                : millions < 5 ? " miliony"
                                                               : " milionů");
    // One thousand is plain "tisíc" without a numeral; 2 to 4 take "tisíce" and larger counts
    // "tisíc". 250 000 has thousands = 250 and nothing below, hence "dvě stě padesát tisíc".
    if (const long long thousands = n / 1000 % 1000; thousands == 1)
        Append(text, "tisíc");
    else if (thousands > 1)
        Append(text, BelowThousand(thousands, true) + (thousands < 5 ? " tisíce" : " tisíc"));
    if (n % 1000 != 0) Append(text, BelowThousand(n % 1000));
    return text;
}

std::string Digits(long long n) { return std::to_string(n); }

std::string Grouped(const std::string& digits, std::string_view blank) {
    if (digits.size() < 5) return digits;
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A blank goes where the digits still to come are a multiple of three: in "250000" at i =
        // 3, with three left.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += blank;
        text += digits[i];
    }
    return text;
}

std::string WrittenWith(TGivenNumber number, std::string_view comma, std::string_view blank) {
    const long long scale = PowerOfTen(number.Decimals);
    const long long magnitude = std::llabs(number.Units);
    // The sign comes from Units, because the whole part of a number such as −0,5 is zero and would
    // lose it.
    std::string text = number.Units < 0 ? "−" : "";
    text += Grouped(Digits(magnitude / scale), blank);
    if (number.Decimals > 0) {
        // The remainder has lost its leading zeros, so they are padded back: 25 with 5 decimals
        // leaves "25" and gets three zeros, "00025".
        const std::string fraction = Digits(magnitude % scale);
        text += std::string(comma) +
                std::string(static_cast<std::size_t>(number.Decimals) - fraction.size(), '0') +
                fraction;
    }
    return text;
}

}  // namespace

long double TGivenNumber::Value() const {
    // Both operands are integers, so where long double holds them exactly the division is the only
    // rounding.
    return static_cast<long double>(Units) / static_cast<long double>(PowerOfTen(Decimals));
}

// Drops trailing zero decimals, then turns negative decimals into zeros of the integer: (250, 3)
// becomes (25, 2) and (25, -4) becomes (250000, 0). Zero ends with no decimals. The caller keeps
// the units within a long long.
TGivenNumber Given(long long units, int decimals) {
    while (decimals > 0 && units % 10 == 0) {
        units /= 10;
        --decimals;
    }
    while (decimals < 0) {
        units *= 10;
        ++decimals;
    }
    return {units, decimals};
}

TGivenNumber operator*(TGivenNumber a, TGivenNumber b) {
    return Given(a.Units * b.Units, a.Decimals + b.Decimals);
}

TGivenNumber operator+(TGivenNumber a, TGivenNumber b) {
    // The operand with more decimals sets the common scale, which keeps the exponent below from
    // being negative: 1,5 + 0,25 is 25 + 15 · 10 = 175 with 2 decimals.
    if (a.Decimals < b.Decimals) std::swap(a, b);
    return Given(a.Units + b.Units * PowerOfTen(a.Decimals - b.Decimals), a.Decimals);
}

std::optional<TGivenNumber> ShortInverse(TGivenNumber x, int decimals) {
    // A task file may give zero, or ask for more decimals than 10^n in a long long holds.
    constexpr int kMostDigits = 18;
    if (x.Units <= 0 || decimals < 0 || decimals + x.Decimals > kMostDigits) return std::nullopt;
    long long numerator = 1;
    for (int i = 0; i < decimals + x.Decimals; ++i) numerator *= 10;
    // 1/x is 10^x.Decimals / x.Units, scaled here by 10^decimals; a remainder means it needs more
    // decimals than allowed. For 0,8 and 2 decimals, 1000 / 8 = 125, which is 1,25; for 0,3, 1000
    // / 3 leaves 1 and there is no result.
    if (numerator % x.Units != 0) return std::nullopt;
    return Given(numerator / x.Units, decimals);
}

std::string Written(TGivenNumber number) { return WrittenWith(number, ",", " "); }

std::string Tex(TGivenNumber number) { return WrittenWith(number, "{,}", "\\,"); }

std::string Words(TGivenNumber number) {
    const long long scale = PowerOfTen(number.Decimals);
    const long long magnitude = std::llabs(number.Units);
    const long long whole = magnitude / scale;
    std::string text = number.Units < 0 ? "minus " : "";
    text += Whole(whole);
    if (number.Decimals == 0) return text;
    text += whole < 2 ? " celá" : whole < 5 ? " celé" : " celých";
    const std::string fraction = Digits(magnitude % scale);
    // Speaks the zeros that the integer remainder lost: 0,00025 leaves "25", so three times "nula"
    // precede "dvacet pět".
    for (std::size_t i = fraction.size(); i < static_cast<std::size_t>(number.Decimals); ++i)
        text += " nula";
    if (fraction.size() <= 3) return text + " " + BelowThousand(magnitude % scale);
    for (const char digit : fraction)
        text += " " + std::string(kOnes[static_cast<std::size_t>(digit - '0')]);
    return text;
}

long double TPowerOfTen::Value() const {
    // The power is taken for the absolute exponent and then divided by, since negative powers of
    // ten have no exact binary form.
    const long double power = static_cast<long double>(PowerOfTen(std::abs(Exponent)));
    return Exponent < 0 ? Factor.Value() / power : Factor.Value() * power;
}

// Moving the decimal point is enough: 2,5 · 10⁻⁴ gives Given(25, 5), and 2,5 · 10⁵ gives Given(25,
// -4), which is 250000.
TGivenNumber TPowerOfTen::Exact() const { return Given(Factor.Units, Factor.Decimals - Exponent); }

// Puts the point after the first digit: 0,00025 has units 25, two digits, so the factor is
// Given(25, 1) = 2,5 and the exponent 1 - 5 = -4.
TPowerOfTen AsPowerOfTen(TGivenNumber number) {
    const int digits = static_cast<int>(Digits(std::llabs(number.Units)).size());
    return {Given(number.Units, digits - 1), digits - 1 - number.Decimals};
}

std::string Superscript(int n) {
    static constexpr std::array kDigits{"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text = n < 0 ? "⁻" : "";
    for (const char c : std::to_string(std::abs(n)))
        text += kDigits[static_cast<std::size_t>(c - '0')];
    return text;
}

std::string AccusativeOrdinal(int n) {
    static constexpr std::array kOrdinals{
        "nultou",    "první",        "druhou",    "třetí",     "čtvrtou",    "pátou",
        "šestou",    "sedmou",       "osmou",     "devátou",   "desátou",    "jedenáctou",
        "dvanáctou", "třináctou",    "čtrnáctou", "patnáctou", "šestnáctou", "sedmnáctou",
        "osmnáctou", "devatenáctou", "dvacátou"};
    // Beyond the table, or below zero, the number is returned in digits.
    return n >= 0 && n < static_cast<int>(kOrdinals.size()) ? kOrdinals[static_cast<std::size_t>(n)]
                                                            : std::to_string(n);
}

std::string FeminineOrdinal(int n) {
    static constexpr std::array kOrdinals{
        "nultá",    "první",    "druhá",     "třetí",     "čtvrtá",    "pátá",        "šestá",
        "sedmá",    "osmá",     "devátá",    "desátá",    "jedenáctá", "dvanáctá",    "třináctá",
        "čtrnáctá", "patnáctá", "šestnáctá", "sedmnáctá", "osmnáctá",  "devatenáctá", "dvacátá"};
    return n >= 0 && n < static_cast<int>(kOrdinals.size()) ? kOrdinals[static_cast<std::size_t>(n)]
                                                            : std::to_string(n);
}

namespace {

std::string PowerWords(int exponent) {
    return std::string("na ") + (exponent < 0 ? "minus " : "") +
           AccusativeOrdinal(std::abs(exponent));
}

// Relies on the factor being in Given's normal form: 10 with one decimal would not compare equal.
bool IsOne(TGivenNumber factor) { return factor == TGivenNumber{1, 0}; }

}  // namespace

std::string Written(TPowerOfTen number) {
    return (IsOne(number.Factor) ? "" : Written(number.Factor) + " · ") + "10" +
           Superscript(number.Exponent);
}

std::string Tex(TPowerOfTen number) {
    return (IsOne(number.Factor) ? "" : Tex(number.Factor) + " \\cdot ") + "10^{" +
           std::to_string(number.Exponent) + "}";
}

std::string Words(TPowerOfTen number) {
    return (IsOne(number.Factor) ? "" : Words(number.Factor) + " krát ") + "deset " +
           PowerWords(number.Exponent);
}

std::string SpokenDigits(TPowerOfTen number) {
    return (IsOne(number.Factor) ? "" : Written(number.Factor) + " krát ") + "10 " +
           PowerWords(number.Exponent);
}

}  // namespace drill
