#pragma once

#include <optional>
#include <string>

namespace drill {

// A number a task gives, kept exact in decimal: Units / 10^Decimals. The task's texts write it
// from these digits, never through floating point, so every machine writes the same text.
struct TGivenNumber {
    long long Units = 0;
    int Decimals = 0;

    // The value in extended precision: the nearest one to the decimal number, as a literal of
    // the same digits would be.
    long double Value() const;
    bool operator==(const TGivenNumber&) const = default;
};

// Units / 10^decimals with no trailing zero decimals: Given(25, 5) is 0,00025.
TGivenNumber Given(long long units, int decimals = 0);
TGivenNumber operator*(TGivenNumber a, TGivenNumber b);
TGivenNumber operator+(TGivenNumber a, TGivenNumber b);

// 1/x where it is a decimal number of at most `decimals` decimals (1/0,8 = 1,25): the form a
// worked step writes where it can.
std::optional<TGivenNumber> ShortInverse(TGivenNumber x, int decimals);

// As the course writes numbers in its texts: a decimal comma, five or more whole digits grouped
// by three with a blank ("0,00025", "1000", "250 000").
std::string Written(TGivenNumber number);
// The same in TeX: "0{,}00025", "250\,000".
std::string Tex(TGivenNumber number);
// In Czech words, as a teacher reads it aloud: "dvě stě padesát tisíc", "nula celá nula nula
// nula dvacet pět"; after the decimal comma leading zeros one by one, then up to three digits
// as one number, more digit by digit ("nula celá nula nula nula jedna osm jedna osm").
std::string Words(TGivenNumber number);

// A number written as a factor times a power of ten: "10⁻⁶", "2,5 · 10⁻⁴".
struct TPowerOfTen {
    TGivenNumber Factor;  // 1 ≤ Factor < 10
    int Exponent = 0;

    long double Value() const;
    TGivenNumber Exact() const;
    bool operator==(const TPowerOfTen&) const = default;
};

// The factor from 1 to 10 and the power of ten of a positive number.
TPowerOfTen AsPowerOfTen(TGivenNumber number);

// "10⁻⁶", "2 · 10⁻⁶"; a factor of one is not written.
std::string Written(TPowerOfTen number);
// "10^{-6}", "2 \cdot 10^{-6}".
std::string Tex(TPowerOfTen number);
// "deset na minus šestou", "dvě krát deset na minus šestou".
std::string Words(TPowerOfTen number);
// As a caption is read to a screen reader, the digits kept: "10 na minus šestou",
// "2 krát 10 na minus šestou".
std::string SpokenDigits(TPowerOfTen number);

// "šestou" of "deset na minus šestou": the accusative ordinal, 0 to 20.
std::string AccusativeOrdinal(int n);
// "desátá" of "desátá odmocnina": the nominative feminine ordinal, 0 to 20.
std::string FeminineOrdinal(int n);
// "⁻⁶"
std::string Superscript(int n);

}  // namespace drill
