#include "engine/numbers/typography.h"

#include <algorithm>
#include <array>
#include <vector>

namespace drill {

namespace {

constexpr std::array<std::string_view, 8> kOneLetterWords{"k", "s", "v", "z", "o", "u", "a", "i"};
// The units that follow a number in our texts; a bracketed unit ("[1/h]") is one as well.
constexpr std::array<std::string_view, 7> kUnits{"%",      "h",      "hodin", "hodina",
                                                 "hodiny", "hodinu", "ks"};

// ASCII by hand: the C library's classes follow its locale, and Windows' counts the bytes of
// UTF-8 letters ("⁻" is E2 81 BB) as letters of its code page.
bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }
char AsciiLower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }
bool IsAsciiLetter(char ch) { return AsciiLower(ch) >= 'a' && AsciiLower(ch) <= 'z'; }

std::string_view WithoutLeading(std::string_view word, std::string_view marks) {
    const auto from = word.find_first_not_of(marks);
    return from == std::string_view::npos ? std::string_view{} : word.substr(from);
}

std::string_view WithoutTrailing(std::string_view word, std::string_view marks) {
    const auto to = word.find_last_not_of(marks);
    return to == std::string_view::npos ? std::string_view{} : word.substr(0, to + 1);
}

bool IsOneLetterWord(std::string_view word) {
    word = WithoutLeading(word, "(");
    if (word.size() != 1) return false;
    const char lower = AsciiLower(word[0]);
    return std::find(kOneLetterWords.begin(), kOneLetterWords.end(),
                     std::string_view(&lower, 1)) != kOneLetterWords.end();
}

// A number, also one that closes a word such as "R(500"; digits with decimal commas, points
// and superscripts ("10⁻⁶"), but no letters.
bool EndsInNumber(std::string_view word) {
    const auto open = word.rfind('(');
    if (open != std::string_view::npos) word = word.substr(open + 1);
    return !word.empty() && IsDigit(word.front()) &&
           std::none_of(word.begin(), word.end(), IsAsciiLetter);
}

bool StartsNumber(std::string_view word) { return !word.empty() && IsDigit(word.front()); }

bool IsUnit(std::string_view word) {
    if (word.starts_with('[')) return true;
    word = WithoutTrailing(word, ",.;:)");
    return std::find(kUnits.begin(), kUnits.end(), word) != kUnits.end();
}

// "2." as in "na 2. pokus" or "1. krok".
bool IsOrdinal(std::string_view word) {
    return word.size() >= 2 && word.back() == '.' &&
           std::all_of(word.begin(), word.end() - 1, IsDigit);
}

bool KeepTogether(std::string_view left, std::string_view right) {
    return IsOneLetterWord(left) || (EndsInNumber(left) && (IsUnit(right) || StartsNumber(right))) ||
           IsOrdinal(left) || IsOrdinal(right);
}

// The bytes of the UTF-8 character that starts at `at`.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return std::min(length, text.size() - at);
}

// Where the bracket opened at `open` closes; the end of the text if it never does.
std::size_t Closing(std::string_view text, std::size_t open) {
    int depth = 0;
    for (std::size_t at = open; at < text.size(); ++at) {
        if (text[at] == '(') ++depth;
        if (text[at] == ')' && --depth == 0) return at;
    }
    return text.size();
}

std::string Escaped(char ch) {
    switch (ch) {
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '&':
            return "&amp;";
        default:
            return std::string(1, ch);
    }
}

}  // namespace

std::string AsRichText(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const char mark = text[at];
        if ((mark == '_' || mark == '^') && at + 1 < text.size()) {
            const char* tag = mark == '_' ? "sub" : "sup";
            std::string_view script;
            if (mark == '^' && text[at + 1] == '(') {
                const std::size_t close = Closing(text, at + 1);
                script = text.substr(at + 2, close - at - 2);
                at = std::min(close + 1, text.size());
            } else {
                script = text.substr(at + 1, CharacterLength(text, at + 1));
                at += 1 + script.size();
            }
            out += std::string("<") + tag + ">" + AsRichText(script) + "</" + tag + ">";
            continue;
        }
        out += Escaped(mark);
        ++at;
    }
    return out;
}

std::string WithNonBreakingSpaces(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::size_t from = 0;;) {
        const auto blank = text.find(' ', from);
        words.push_back(text.substr(from, blank - from));
        if (blank == std::string_view::npos) break;
        from = blank + 1;
    }
    std::string out(words.front());
    for (std::size_t i = 1; i < words.size(); ++i) {
        // Several blanks in a row are left as they are.
        const bool tie = !words[i - 1].empty() && !words[i].empty() &&
                         KeepTogether(words[i - 1], words[i]);
        out += tie ? kNonBreakingSpace : std::string_view(" ");
        out += words[i];
    }
    return out;
}

}  // namespace drill
