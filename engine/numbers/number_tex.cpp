/*
 * Turns numbers already written for the learner into TeX. PowerOfTenTex picks an exponent, has
 * FormatResult round and write the factor, and passes that text through NumberTex, so formulas
 * show the same digits as plain results.
 */
#include "engine/numbers/number_tex.h"

#include <charconv>
#include <cmath>

#include "engine/numbers/format_result.h"

namespace drill {

namespace {

std::string PowerTex(std::string_view exponent) {
    if (!exponent.empty() && exponent.front() == '+') exponent.remove_prefix(1);
    return "10^{" + std::string(exponent) + "}";
}

}  // namespace

std::string NumberTex(std::string_view written, const TNumberFormat& format) {
    const std::size_t first = written.find_first_not_of(' ');
    written.remove_prefix(first == std::string_view::npos ? written.size() : first);
    const std::size_t power = written.find('E');
    const std::string_view mantissa = written.substr(0, power);

    const std::string_view separator = format.DecimalSeparator;
    const char* mark = separator == "." ? "." : "{,}";
    std::string tex;
    for (std::size_t i = 0; i < mantissa.size();) {
        // The separator is matched as a whole because it may take several bytes; other bytes are
        // copied unchanged.
        if (!separator.empty() && mantissa.substr(i, separator.size()) == separator) {
            tex += mark;
            i += separator.size();
        } else {
            tex += mantissa[i++];
        }
    }
    if (power != std::string_view::npos) tex += " \\cdot " + PowerTex(written.substr(power + 1));
    return tex;
}

// The value must be positive for the logarithm. The exponent is settled only after rounding:
// 0.000996 at one decimal starts with -4 and a factor of 10.0, then becomes 1.0 with -3.
std::string PowerOfTenTex(double value, std::string_view pattern, const TNumberFormat& format) {
    // A hair above the exact power, so that 1e-5, stored a little below it, stays 10^{-5}.
    int exponent = static_cast<int>(std::floor(std::log10(value) + 1e-9));
    const auto factorAt = [&](int power) {
        return NumberTex(FormatResult(value / std::pow(10.0, power), pattern, "", format), format);
    };
    std::string factor = factorAt(exponent);
    // 9.96 to one decimal rounds up to a factor of 10: one power more instead.
    if (factor.rfind("10", 0) == 0 && factor.find_first_not_of("0{,}.", 2) == std::string::npos)
        factor = factorAt(++exponent);
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, exponent).ptr;
    const std::string power = PowerTex(std::string_view(digits, std::size_t(end - digits)));
    // The written factor is compared, not the computed one, so 1.04 at no decimals also leaves the
    // power alone.
    return factor == "1" ? power : factor + " \\cdot " + power;
}

}  // namespace drill
