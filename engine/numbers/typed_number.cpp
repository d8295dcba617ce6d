#include "engine/numbers/typed_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <system_error>

namespace drill {

namespace {

using enum TTypedNumberError;

// UTF-8 spellings of the characters the reader knows.
constexpr std::array<std::string_view, 4> kGroupSpaces{" ", "\u00A0", "\u2009", "\u202F"};
constexpr std::array<std::string_view, 7> kBlanks{" ",      "\t",     "\r",    "\n",
                                                  "\u00A0", "\u2009", "\u202F"};
constexpr std::array<std::string_view, 2> kMinusSigns{"-", "\u2212"};
// '*' and 'x' for keyboards without the others; the middle dot is the Czech sign.
constexpr std::array<std::string_view, 6> kTimesSigns{"*",      "x",      "\u00B7",
                                                      "\u22C5", "\u2219", "\u00D7"};
constexpr std::array<std::string_view, 10> kSuperscriptDigits{
    "\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
    "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
constexpr std::string_view kSuperscriptMinus = "\u207B";
constexpr std::string_view kSuperscriptPlus = "\u207A";
// What starts a computation rather than a unit after a number.
constexpr std::array<std::string_view, 16> kOperators{
    "+", "-",      "\u2212", "*",      "/",      "^",      "(",      ")",
    "=", "\u00D7", "\u00B7", "\u22C5", "\u2219", "\u00F7", "\u221A", "\u207B"};

// An exponent beyond this is out of any double's range anyway; capping it keeps the sums
// below from overflowing whatever is typed.
constexpr long long kExponentCap = 100'000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class TCursor {
public:
    explicit TCursor(std::string_view text) : Text(text) {}

    bool AtEnd() const { return At >= Text.size(); }
    bool AtDigit() const { return !AtEnd() && IsDigit(Text[At]); }
    std::string_view Rest() const { return Text.substr(At); }
    std::size_t Position() const { return At; }
    void Return(std::size_t position) { At = position; }

    bool Take(std::string_view s) {
        if (!Rest().starts_with(s)) return false;
        At += s.size();
        return true;
    }
    template <std::size_t N>
    bool TakeAny(const std::array<std::string_view, N>& options) {
        for (const std::string_view s : options)
            if (Take(s)) return true;
        return false;
    }
    template <std::size_t N>
    void SkipAll(const std::array<std::string_view, N>& options) {
        while (TakeAny(options)) {
        }
    }
    // Appends the digits at the cursor to `digits`; how many.
    std::size_t TakeDigits(std::string& digits) {
        const std::size_t from = At;
        while (AtDigit()) digits += Text[At++];
        return At - from;
    }
    // The length of the run of digits at the cursor and whether a '/' follows it ("1/h").
    std::pair<std::size_t, bool> PeekDigits() const {
        std::size_t end = At;
        while (end < Text.size() && IsDigit(Text[end])) ++end;
        return {end - At, end < Text.size() && Text[end] == '/'};
    }

private:
    std::string_view Text;
    std::size_t At = 0;
};

std::string_view TrimBlanks(std::string_view text) {
    TCursor front(text);
    front.SkipAll(kBlanks);
    text.remove_prefix(front.Position());
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const std::string_view blank : kBlanks)
            if (text.ends_with(blank)) {
                text.remove_suffix(blank.size());
                trimmed = true;
            }
    }
    return text;
}

// Digits, then further groups after one group space each. In the integer part the first group
// has one to three digits and each further one three; in the decimals every group but the last
// has three. A run before a '/' is the start of a unit ("4 1/h"), no group.
void TakeGroupedDigits(TCursor& cursor, std::string& digits, bool integerPart) {
    std::size_t previous = cursor.TakeDigits(digits);
    while (previous > 0) {
        const std::size_t before = cursor.Position();
        if (!cursor.TakeAny(kGroupSpaces)) return;
        const auto [run, unitFollows] = cursor.PeekDigits();
        const bool group =
            integerPart ? previous <= 3 && run == 3 : previous == 3 && run >= 1 && run <= 3;
        if (!group || unitFollows) {
            cursor.Return(before);
            return;
        }
        previous = cursor.TakeDigits(digits);
    }
}

std::optional<long long> TakeExponentDigits(TCursor& cursor, bool superscript) {
    long long value = 0;
    bool any = false;
    for (bool more = true; more;) {
        more = false;
        int digit = -1;
        if (superscript) {
            for (int d = 0; d < 10 && digit < 0; ++d)
                if (cursor.Take(kSuperscriptDigits[static_cast<std::size_t>(d)])) digit = d;
        } else if (cursor.AtDigit()) {
            digit = cursor.Rest().front() - '0';
            cursor.Take(cursor.Rest().substr(0, 1));
        }
        if (digit >= 0) {
            if (value < kExponentCap) value = value * 10 + digit;
            any = more = true;
        }
    }
    if (!any) return std::nullopt;
    return value;
}

// A sign and digits: "-6", "−6", "+6", "6".
std::optional<long long> TakeSignedExponent(TCursor& cursor) {
    const bool negative = cursor.TakeAny(kMinusSigns);
    if (!negative) cursor.Take("+");
    const auto digits = TakeExponentDigits(cursor, false);
    if (!digits) return std::nullopt;
    return negative ? -*digits : *digits;
}

// The power after "10": "^-6", "^(-6)", "⁻⁶".
std::optional<long long> TakePower(TCursor& cursor) {
    if (cursor.Take("^")) {
        cursor.SkipAll(kGroupSpaces);
        if (!cursor.Take("(")) return TakeSignedExponent(cursor);
        cursor.SkipAll(kGroupSpaces);
        const auto power = TakeSignedExponent(cursor);
        cursor.SkipAll(kGroupSpaces);
        if (!power || !cursor.Take(")")) return std::nullopt;
        return power;
    }
    const bool negative = cursor.Take(kSuperscriptMinus);
    if (!negative) cursor.Take(kSuperscriptPlus);
    const auto digits = TakeExponentDigits(cursor, true);
    if (!digits) return std::nullopt;
    return negative ? -*digits : *digits;
}

// The exponent after a mantissa, or nothing with the cursor where it was.
std::optional<long long> TakeExponent(TCursor& cursor) {
    const std::size_t before = cursor.Position();
    if (cursor.Take("e") || cursor.Take("E")) {
        if (const auto power = TakeSignedExponent(cursor)) return power;
        cursor.Return(before);
        return std::nullopt;
    }
    cursor.SkipAll(kGroupSpaces);
    if (cursor.TakeAny(kTimesSigns)) {
        cursor.SkipAll(kGroupSpaces);
        if (cursor.Take("10"))
            if (const auto power = TakePower(cursor)) return power;
    }
    cursor.Return(before);
    return std::nullopt;
}

// A times sign and 10 followed by the power without its caret: "·10-6", "* 10 -6".
bool PowerWithoutCaret(std::string_view rest) {
    TCursor cursor(rest);
    cursor.SkipAll(kGroupSpaces);
    if (!cursor.TakeAny(kTimesSigns)) return false;
    cursor.SkipAll(kGroupSpaces);
    if (!cursor.Take("10")) return false;
    cursor.SkipAll(kGroupSpaces);
    cursor.TakeAny(kMinusSigns) || cursor.Take("+");
    return cursor.AtDigit();
}

bool StartsWithAny(std::string_view text, std::span<const std::string_view> options) {
    for (const std::string_view s : options)
        if (text.starts_with(s)) return true;
    return false;
}

bool MatchesUnit(std::string_view rest, const TUnitWord& unit) {
    if (rest == unit.Word) return true;
    return rest.size() == unit.Word.size() + 2 && rest.front() == '[' && rest.back() == ']' &&
           rest.substr(1, unit.Word.size()) == unit.Word;
}

// A comma or a point whatever the regional settings say, and the regional one too.
bool TakeSeparator(TCursor& cursor, const TNumberFormat& format) {
    return cursor.Take(",") || cursor.Take(".") ||
           (!format.DecimalSeparator.empty() && cursor.Take(format.DecimalSeparator));
}

// Why the text after a number is none of the units.

TTypedNumberError AfterNumber(std::string_view rest, bool unitsExpected,
                              const TNumberFormat& format) {
    TCursor separator(rest);
    if (TakeSeparator(separator, format))
        return separator.AtDigit() ? SeveralSeparators : NotANumber;
    if (!rest.empty() && IsDigit(rest.front())) {
        const TCursor digits(rest);
        if (!digits.PeekDigits().second) return MisplacedSpace;
    }
    if (StartsWithAny(rest, kOperators)) return Expression;
    for (const std::string_view superscript : kSuperscriptDigits)
        if (rest.starts_with(superscript)) return Expression;
    return unitsExpected ? UnknownUnit : UnitNotExpected;
}

// Why a text that starts with no number is none: a computation when it holds a digit and an
// operator ("e^-0,4", "ln(0,96)"), else no number at all.
TTypedNumberError WithoutNumber(std::string_view text) {
    bool digit = false;
    bool operation = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        digit = digit || IsDigit(text[i]);
        operation = operation || StartsWithAny(text.substr(i), kOperators);
    }
    return digit && operation ? Expression : NotANumber;
}

void AppendNumber(std::string& text, long long number) {
    char buffer[24];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, number);
    text.append(buffer, written.ptr);
}

}  // namespace

TTypedNumber ReadTypedNumber(std::string_view typed, std::span<const TUnitWord> units,
                             const TNumberFormat& format) {
    const std::string_view text = TrimBlanks(typed);
    if (text.empty()) return {.Error = Empty};

    TCursor cursor(text);
    const bool negative = cursor.TakeAny(kMinusSigns);
    if (!negative) cursor.Take("+");
    std::string integerDigits;
    std::string decimalDigits;
    TakeGroupedDigits(cursor, integerDigits, true);
    const std::size_t beforeSeparator = cursor.Position();
    bool separator = TakeSeparator(cursor, format);
    if (separator) {
        TakeGroupedDigits(cursor, decimalDigits, false);
        // "5," is unfinished rather than five.
        if (decimalDigits.empty()) {
            cursor.Return(beforeSeparator);
            separator = false;
        }
    }
    if (integerDigits.empty() && decimalDigits.empty()) return {.Error = WithoutNumber(text)};

    long long exponent = 0;
    if (const auto power = TakeExponent(cursor)) {
        exponent = *power;
    } else if (PowerWithoutCaret(cursor.Rest())) {
        return {.Error = MissingCaret};
    } else if (integerDigits == "10" && !separator &&
               (cursor.Rest().starts_with('^') || cursor.Rest().starts_with("\u207B") ||
                StartsWithAny(cursor.Rest(), kSuperscriptDigits))) {
        // A power of ten alone: "10^-6", "10⁻⁶".
        const std::size_t before = cursor.Position();
        if (const auto alone = TakePower(cursor)) {
            integerDigits = "1";
            exponent = *alone;
        } else {
            cursor.Return(before);
        }
    }

    cursor.SkipAll(kGroupSpaces);
    const std::string_view rest = cursor.Rest();
    if (!rest.empty()) {
        const TUnitWord* unit = nullptr;
        for (const TUnitWord& candidate : units)
            if (MatchesUnit(rest, candidate)) unit = &candidate;
        // Words that only scale the number ("%") leave a result without a unit.
        const bool unitsExpected = std::any_of(
            units.begin(), units.end(), [](const TUnitWord& u) { return u.PowerOfTen == 0; });
        if (!unit) return {.Error = AfterNumber(rest, unitsExpected, format)};
        exponent += unit->PowerOfTen;
    }

    // Significant digits: from the first non-zero one; trailing zeros of a number without a
    // decimal separator may be a rounding's and are left out.
    const std::string digits = integerDigits + decimalDigits;
    const std::size_t first = digits.find_first_not_of('0');
    TTypedNumber read;
    read.Decimals = static_cast<int>(decimalDigits.size()) - static_cast<int>(exponent);
    if (first != std::string::npos) {
        std::size_t last = digits.size();
        if (!separator)
            while (digits[last - 1] == '0') --last;
        read.SignificantDigits = static_cast<int>(last - first);
        read.Decimals -= static_cast<int>(digits.size() - last);
    }

    // The digits as the locale-free from_chars reads them: exactly rounded, without strtod.
    std::string plain = negative ? "-" : "";
    plain += integerDigits.empty() ? "0" : integerDigits;
    if (!decimalDigits.empty()) plain += "." + decimalDigits;
    plain += 'e';
    AppendNumber(plain, exponent);
    const auto parsed = std::from_chars(plain.data(), plain.data() + plain.size(), read.Value);
    if (parsed.ec != std::errc() || parsed.ptr != plain.data() + plain.size())
        return {.Error = OutOfRange};
    return read;
}

TSpokenText TypedNumberMessage(TTypedNumberError error, const TFieldExample& example) {
    const std::string written(example.Written);
    const std::string spoken(example.Spoken.empty() ? example.Written : example.Spoken);
    const auto typeNumber = [&](std::string_view lead, std::string_view spokenLead = {}) {
        const std::string said(spokenLead.empty() ? lead : spokenLead);
        return TSpokenText{std::string(lead) + "Zadejte číslo, např. " + written + ".",
                           said + "Zadejte číslo, například " + spoken + "."};
    };
    switch (error) {
        case None:
        case Empty:
            break;
        case NotANumber:
            return typeNumber("Zadaný text není číslo. ");
        case Expression:
            return {"Program výrazy nepočítá – spočítejte je a zadejte výsledné číslo, např. " +
                        written + ".",
                    "Program výrazy nepočítá, spočítejte je a zadejte výsledné číslo, "
                    "například " +
                        spoken + "."};
        case MissingCaret:
            return {"Mocninu deseti pište se stříškou, např. " + std::string(example.Power) + ".",
                    "Mocninu deseti pište se stříškou, například " +
                        std::string(example.PowerSpoken) + "."};
        case SeveralSeparators:
            return typeNumber("Číslo má více než jednu desetinnou čárku nebo tečku. ");
        case MisplacedSpace:
            return typeNumber("Mezery smějí v čísle oddělovat jen trojice číslic. ");
        case UnitNotExpected:
            return typeNumber("Tento výsledek nemá jednotku. ");
        case UnknownUnit: {
            const std::string unitSpoken(example.UnitSpoken.empty() ? example.Unit
                                                                    : example.UnitSpoken);
            return typeNumber(
                "Za číslem může stát jen jednotka výsledku (" + std::string(example.Unit) + "). ",
                "Za číslem může stát jen jednotka výsledku, " + unitSpoken + ". ");
        }
        case OutOfRange:
            return typeNumber("Číslo je příliš velké nebo příliš malé. ");
    }
    return typeNumber({});
}

}  // namespace drill
