#include "engine/numbers/format_result.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace drill {

namespace {

// Digits kept of a value before it is rounded to the pattern's decimals, about what an
// extended-precision number holds: a value that differs from a half only beyond them rounds
// as the half, away from zero, so that every result reads as the course's printed answer.
constexpr int kSignificantDigits = 18;
// From this magnitude on, fixed notation would invent digits: general notation instead.
constexpr double kGeneralFrom = 1e18;
constexpr int kDefaultDecimals = 2;

struct TPattern {
    std::size_t Width = 0;
    int Decimals = kDefaultDecimals;
};

// "%w.pf": both numbers optional.
TPattern ParsePattern(std::string_view pattern) {
    TPattern result;
    std::size_t i = pattern.find('%');
    if (i == std::string_view::npos) return result;
    ++i;
    auto number = [&](std::size_t& at) {
        std::size_t n = 0;
        while (at < pattern.size() && pattern[at] >= '0' && pattern[at] <= '9')
            n = n * 10 + static_cast<std::size_t>(pattern[at++] - '0');
        return n;
    };
    result.Width = number(i);
    if (i < pattern.size() && pattern[i] == '.') {
        ++i;
        result.Decimals = static_cast<int>(number(i));
    }
    return result;
}

// The magnitude of `value` as its kSignificantDigits leading decimal digits and the
// number of those that stand before the decimal point (may be zero or negative).
struct TDecimal {
    bool Negative;
    std::string Digits;
    int PointAt;
};

// std::to_chars, not printf: the C library writes its mantissa with the locale's decimal
// point, and QApplication puts the C library in the user's locale (a comma on a Czech desktop).
TDecimal ToDecimal(double value) {
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value,
                                       std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    TDecimal d{text.front() == '-', {}, 0};
    const std::size_t e = text.find('e');
    for (const char c : text.substr(d.Negative ? 1 : 0, e - (d.Negative ? 1 : 0)))
        if (c != '.') d.Digits += c;
    // from_chars takes no '+' sign.
    std::string_view exponent = text.substr(e + 1);
    if (exponent.front() == '+') exponent.remove_prefix(1);
    int power = 0;
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
    d.PointAt = power + 1;
    return d;
}

// Adds one to a string of decimal digits.
void Increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

std::string Fixed(const TDecimal& d, int decimals, const std::string& separator) {
    // scaled: the magnitude times 10^decimals, rounded half away from zero.
    const int kept = d.PointAt + decimals;
    std::string scaled;
    if (kept <= 0) {
        scaled = (kept == 0 && d.Digits[0] >= '5') ? "1" : "0";
    } else if (kept >= static_cast<int>(d.Digits.size())) {
        scaled = d.Digits + std::string(static_cast<std::size_t>(kept) - d.Digits.size(), '0');
    } else {
        scaled = d.Digits.substr(0, static_cast<std::size_t>(kept));
        if (d.Digits[static_cast<std::size_t>(kept)] >= '5') Increment(scaled);
    }
    const bool zero = scaled.find_first_not_of('0') == std::string::npos;
    const auto fraction = static_cast<std::size_t>(decimals);
    if (scaled.size() <= fraction) scaled.insert(0, fraction + 1 - scaled.size(), '0');
    const std::size_t whole = scaled.size() - fraction;
    const std::size_t firstDigit = std::min(scaled.find_first_not_of('0'), whole - 1);

    std::string text = (d.Negative && !zero) ? "-" : "";
    text += scaled.substr(firstDigit, whole - firstDigit);
    if (decimals > 0) text += separator + scaled.substr(whole);
    return text;
}

std::string General(const TDecimal& d, const std::string& separator) {
    std::string mantissa = d.Digits;
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    std::string text = d.Negative ? "-" : "";
    text += mantissa[0];
    if (mantissa.size() > 1) text += separator + mantissa.substr(1);
    char exponent[16];
    const auto written = std::to_chars(exponent, exponent + sizeof exponent, d.PointAt - 1);
    return text + "E" + std::string(exponent, written.ptr);
}

std::size_t CharacterCount(std::string_view utf8) {
    std::size_t n = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

std::string FormatResult(double value, std::string_view pattern, std::string_view unit,
                         const TNumberFormat& format) {
    const TPattern p = ParsePattern(pattern);
    std::string text;
    if (std::isnan(value)) {
        text = "NAN";
    } else if (std::isinf(value)) {
        text = value < 0 ? "-INF" : "INF";
    } else if (std::fabs(value) >= kGeneralFrom) {
        text = General(ToDecimal(value), format.DecimalSeparator);
    } else {
        text = Fixed(ToDecimal(value), p.Decimals, format.DecimalSeparator);
    }
    const std::size_t length = CharacterCount(text);
    if (length < p.Width) text.insert(0, p.Width - length, ' ');
    text += unit;
    return text;
}

}  // namespace drill
