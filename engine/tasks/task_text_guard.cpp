#include "engine/tasks/task_text_guard.h"

#include <cctype>
#include <cstdint>
#include <string>

namespace drill {

namespace {

// One UTF-8 character: its code point, or none where the bytes are no UTF-8.
struct TCharacter {
    std::optional<char32_t> Code;
    std::size_t Length = 1;
};

TCharacter Decode(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        return {};
    }
    if (at + length > text.size()) return {};
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return {};
        code = (code << 6) | (next & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
    return {code, length};
}

enum class TContext { Bare, Comment, Basic, Literal, LongBasic, LongLiteral };

bool IsSpace(char32_t c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char32_t c) { return c == '\n' || c == '\r'; }

// Walks the text character by character, knowing whether it is in quotes or a comment.
class TScanner {
public:
    explicit TScanner(std::string_view text) : Text(text) {}

    std::optional<TTextFault> Run() {
        if (Text.size() > kMaxTaskFileBytes)
            return TTextFault{{1, 1}, "soubor je delší než 1 MiB (" +
                                          std::to_string(Text.size()) + " bajtů)"};
        // A byte order mark, as some editors on Windows write it, toml++ skips itself.
        if (Text.starts_with("\xEF\xBB\xBF")) At = 3;
        while (At < Text.size()) {
            const TCharacter character = Decode(Text, At);
            if (!character.Code) return Fault("bajty, které nejsou UTF-8");
            const char32_t c = *character.Code;
            if (c == 0) return Fault("nulový bajt");
            if (c >= 0x80 && (Context == TContext::Bare || Guarded))
                return Fault(Guarded ? "za zpětným lomítkem smí v textu ve trojitých uvozovkách "
                                       "stát jen znak ASCII; přesuňte zalomení řádku jinam"
                                     : "znak mimo ASCII mimo uvozovky a komentář");
            if (const auto fault = Step(c)) return fault;
            At += character.Length;
            if (c == '\n') {
                ++Line, Column = 1;
                LineStart = true;
            } else {
                ++Column;
                LineStart = LineStart && IsSpace(c);
            }
        }
        return std::nullopt;
    }

private:
    std::optional<TTextFault> Fault(std::string what) const {
        return TTextFault{{Line, Column}, std::move(what)};
    }

    bool Ahead(std::string_view what) const { return Text.substr(At).starts_with(what); }

    // Moves past the rest of a three-character quote, so that the loop takes its last one.
    void SkipTwo() { At += 2, Column += 2; }

    std::optional<TTextFault> Step(char32_t c) {
        // In a """ text, after a backslash: the escaped character, or after a line-ending
        // backslash the spaces and line ends up to the next character.
        if (Escaped) {
            Escaped = false;
            if (Context == TContext::LongBasic && (IsSpace(c) || IsLineEnd(c))) Trimming = true;
            Guarded = Trimming;
            return std::nullopt;
        }
        if (Trimming) {
            if (IsSpace(c) || IsLineEnd(c)) return std::nullopt;
            Trimming = Guarded = false;
        }
        switch (Context) {
            case TContext::Bare:
                if (c == '[' && LineStart && Open.empty())
                    if (auto fault = Header()) return fault;
                // toml++ takes a brace where a list's next value should start for that value.
                if (c == '}' && !Open.empty() && Open.back() == '[' &&
                    (Previous == '[' || Previous == ','))
                    return Fault("v seznamu v hranatých závorkách chybí před „}“ hodnota");
                if (c == '[' || c == '{') Open.push_back(static_cast<char>(c));
                if ((c == ']' || c == '}') && !Open.empty()) Open.pop_back();
                if (c == '#') Context = TContext::Comment;
                // A quote begins a text only where a key or a value may begin; elsewhere
                // toml++ reads it as part of the bare word before it, and so what follows.
                if (c == '"' && QuoteOpens())
                    Context = Ahead("\"\"\"") ? (SkipTwo(), TContext::LongBasic) : TContext::Basic;
                if (c == '\'' && QuoteOpens())
                    Context = Ahead("'''") ? (SkipTwo(), TContext::LongLiteral) : TContext::Literal;
                if (!IsSpace(c) && !IsLineEnd(c) && c != '#') Previous = c;
                break;
            case TContext::Comment:
                if (IsLineEnd(c)) Context = TContext::Bare;
                break;
            case TContext::Basic:
            case TContext::LongBasic:
                if (c == '\\') {
                    Escaped = true;
                    Guarded = Context == TContext::LongBasic;
                } else if (c == '"' && Context == TContext::Basic) {
                    Context = TContext::Bare;
                } else if (c == '"' && Ahead("\"\"\"")) {
                    Close('"');
                } else if (IsLineEnd(c) && Context == TContext::Basic) {
                    Context = TContext::Bare;  // toml++ refuses it; what follows is read anew
                }
                break;
            case TContext::Literal:
                if (c == '\'' || IsLineEnd(c)) Context = TContext::Bare;
                break;
            case TContext::LongLiteral:
                if (c == '\'' && Ahead("'''")) Close('\'');
                break;
        }
        return std::nullopt;
    }

    bool QuoteOpens() const {
        return LineStart || std::string_view("=[{,.").find(static_cast<char>(Previous)) !=
                                std::string_view::npos;
    }

    // A table's header, "[step]" or "[[step]]": toml++ takes what follows the brackets and
    // blanks for the start of a name without looking (undefined behaviour where it is not).
    std::optional<TTextFault> Header() const {
        std::size_t at = At + 1;
        if (at < Text.size() && Text[at] == '[') ++at;
        while (at < Text.size() && (Text[at] == ' ' || Text[at] == '\t')) ++at;
        if (at == Text.size()) return std::nullopt;
        const char c = Text[at];
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '"' ||
            c == '\'' || c == ']')
            return std::nullopt;
        return TTextFault{{Line, Column + static_cast<int>(at - At)},
                          "název tabulky v hranatých závorkách má začínat písmenem, číslicí, "
                          "podtržítkem, pomlčkou nebo uvozovkami"};
    }

    // A long text ends at its last three quotes in a row: up to two more belong to it.
    void Close(char quote) {
        SkipTwo();
        for (int extra = 0; extra < 2 && At + 1 < Text.size() && Text[At + 1] == quote; ++extra)
            ++At, ++Column;
        Context = TContext::Bare;
    }

    std::string_view Text;
    std::size_t At = 0;
    int Line = 1, Column = 1;
    TContext Context = TContext::Bare;
    bool Escaped = false;   // the last character was a backslash in quotes
    bool Trimming = false;  // after a line-ending backslash, before the next character
    bool Guarded = false;   // the next character is one toml++ tests for a space
    bool LineStart = true;  // nothing but blanks before on this line
    std::string Open;       // the brackets and braces open outside quotes, innermost last
    // The last character outside quotes and comments that was no blank nor line end.
    char32_t Previous = 0;
};

}  // namespace

std::optional<TTextFault> GuardTaskText(std::string_view text) { return TScanner(text).Run(); }

}  // namespace drill
