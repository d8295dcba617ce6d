/*
 * Reads TeX by recursive descent, in one forward pass, into a tree of TFormulaNode. ReadRow
 * collects atoms until its closer; Atom chooses by the next character and hands on to FencedAt,
 * NumberAt or Command, which go back to ReadRow or Argument for their parts. All of them share
 * Pos, and each leaves it just behind what it has read. An error at any depth is thrown as
 * TFailure and becomes an ordinary result in ParseTex.
 */
#include "engine/tex/tex_parser.h"

#include <array>
#include <utility>

namespace drill {

namespace {

using enum TFormulaKind;

// The letters each TeX command names, with the code point of its math italic form.
struct TGreek {
    std::string_view Command;
    // Becomes the glyph's Text, by which NameKey spells it; the code point plays no part there.
    std::string_view Letter;
    char32_t CodePoint;
};
// A command missing from this table ends in the unknown command error of Command. The array's size
// has to be raised along with a new row.
constexpr std::array<TGreek, 12> kGreek{{
    {"alpha", "α", U'\U0001D6FC'},   {"beta", "β", U'\U0001D6FD'},  {"gamma", "γ", U'\U0001D6FE'},
    {"delta", "δ", U'\U0001D6FF'},   {"lambda", "λ", U'\U0001D706'}, {"mu", "μ", U'\U0001D707'},
    {"pi", "π", U'\U0001D70B'},      {"rho", "ρ", U'\U0001D70C'},    {"sigma", "σ", U'\U0001D70E'},
    {"tau", "τ", U'\U0001D70F'},     {"omega", "ω", U'\U0001D714'},  {"varepsilon", "ε", U'\U0001D700'},
}};

// Bounds the recursion, so that deeply nested input gives an error and does not exhaust the stack.
// The formula's own row is level 1, which leaves room for 31 braces nested directly in it.
constexpr int kMaxDepth = 32;
constexpr char32_t kMinus = U'\u2212';
constexpr char32_t kThinSpace = U'\u2009';

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Takes ASCII letters only, since whatever is not lower case is counted from 'A'. Thus 'c' gives
// U+1D44E + 2 = U+1D450.
char32_t ItalicLetter(char c) {
    if (c == 'h') return U'\u210E';  // Planck's constant holds the italic h's place in Unicode
    if (c >= 'a' && c <= 'z') return U'\U0001D44E' + static_cast<char32_t>(c - 'a');
    return U'\U0001D434' + static_cast<char32_t>(c - 'A');
}

// What ends the row being read.
enum class TEnd { Text, Brace, Paren, Bracket, RightParen, RightBracket, Degree };

TFormulaNode Node(TFormulaKind kind, std::size_t at, TAtomClass cls = TAtomClass::Ord) {
    TFormulaNode node;
    node.Kind = kind;
    node.Class = cls;
    node.Offset = at;
    return node;
}

// Carries the error out through the nested calls. ParseTex catches it, so it does not reach
// callers of this parser.
struct TFailure {
    TTexError Error;
};

// One object reads one formula, since nothing sets Pos back. It holds a view, so the text must
// outlive it.
class TParser {
public:
    explicit TParser(std::string_view tex) : Tex(tex) {}

    TFormulaNode Formula() { return ReadRow(TEnd::Text, 0); }

private:
    std::string_view Tex;
    std::size_t Pos = 0;
    // Levels open at the moment. A failure leaves it raised, which does no harm because the parser
    // is dropped with it.
    int Depth = 0;
    // A count and not a flag, so that the end of an inner \mathrm leaves the letters of the outer
    // one upright.
    int UprightDepth = 0;

    [[noreturn]] static void Fail(std::size_t offset, std::string expected) {
        throw TFailure{TTexError{offset, std::move(expected)}};
    }

    bool AtEnd() const { return Pos >= Tex.size(); }
    // Has no bounds check: callers make sure of AtEnd first.
    char Peek() const { return Tex[Pos]; }
    void SkipSpaces() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) ++Pos;
    }
    bool LookingAt(std::string_view text) const { return Tex.substr(Pos).starts_with(text); }

    // A teacher counts characters, not bytes: "λ" is one.
    std::string Closer(TEnd end, std::size_t opened) const {
        // The count before the bracket plus one is its place from 1: in "a(b" the bracket has one
        // character before it and is reported as the 2nd.
        const std::string at =
            " na " + std::to_string(CharactersBefore(Tex, opened) + 1) + ". znaku";
        switch (end) {
            case TEnd::Text:
                return "konec vzorce";
            case TEnd::Brace:
                return "„}“ k „{“" + at;
            case TEnd::Paren:
                return "„)“ k „(“" + at;
            case TEnd::Bracket:
                return "„]“ k „[“" + at;
            case TEnd::RightParen:
                return "„\\right)“ k „\\left(“" + at;
            case TEnd::RightBracket:
                return "„\\right]“ k „\\left[“" + at;
            case TEnd::Degree:
                return "„]“ za stupněm odmocniny" + at;
        }
        return {};
    }

    // Reads atoms up to and including what closes the row.
    TFormulaNode ReadRow(TEnd end, std::size_t opened) {
        if (++Depth > kMaxDepth)
            Fail(opened, "nejvýše " + std::to_string(kMaxDepth) + " úrovní vnoření");
        TFormulaNode row = Node(Row, Pos);
        while (true) {
            SkipSpaces();
            if (AtEnd()) {
                // Only the outermost row may end with the text; in others the closer is still
                // owed.
                if (end == TEnd::Text) break;
                Fail(Pos, Closer(end, opened));
            }
            const char c = Peek();
            if (c == '}' || c == ')' || c == ']') {
                // A row accepts its own closer alone: "(a]" fails at "]", and a plain ")" does not
                // close \left(. Bracket and Degree share "]" and differ just in the message.
                const bool closes = (c == '}' && end == TEnd::Brace) || (c == ')' && end == TEnd::Paren) ||
                                    (c == ']' && (end == TEnd::Bracket || end == TEnd::Degree));
                if (!closes) Fail(Pos, Closer(end, opened));
                ++Pos;
                break;
            }
            // Must come before Atom, which would hand \right to Command, where it is an error.
            if (LookingAt("\\right")) {
                if (end != TEnd::RightParen && end != TEnd::RightBracket) Fail(Pos, Closer(end, opened));
                Pos += 6;
                SkipSpaces();
                // The bracket after \right has to be of the same kind as the one after \left.
                const char want = end == TEnd::RightParen ? ')' : ']';
                if (AtEnd() || Peek() != want) Fail(Pos, std::string("„") + want + "“ za \\right");
                ++Pos;
                break;
            }
            // Scripts are handled here and not in Atom because they change the atom already read.
            if (c == '^' || c == '_') {
                AttachScript(row);
                continue;
            }
            row.Children.push_back(Atom());
        }
        --Depth;
        return row;
    }

    // Wraps the row's last atom in a Scripts node whose children are base, lower index and upper
    // index. A second script joins the same node, so a_1^2 and a^2_1 build the same slots.
    void AttachScript(TFormulaNode& row) {
        const std::size_t at = Pos;
        const bool super = Peek() == '^';
        ++Pos;
        if (row.Children.empty() || row.Children.back().Kind == Space) {
            Fail(at, std::string("něco, k čemu ") + (super ? "horní" : "dolní") + " index patří");
        }
        TFormulaNode& base = row.Children.back();
        if (base.Kind != Scripts) {
            // Offset and Class are taken here, before the base is moved from in the next step.
            TFormulaNode scripts = Node(Scripts, base.Offset, base.Class);
            scripts.Children = {std::move(base), Node(Row, at), Node(Row, at)};
            base = std::move(scripts);
        }
        TFormulaNode& slot = base.Children[super ? 2 : 1];
        // An empty slot is one not yet given. In a^1^2 the second "^" finds slot 2 filled and
        // fails.
        if (!slot.Children.empty())
            Fail(at, super ? "jediný horní index, ne dva" : "jediný dolní index, ne dva");
        // The reference stays valid during the call, as Argument builds a row of its own and does
        // not touch this one.
        slot = Argument(super ? "horní index za „^“" : "dolní index za „_“");
    }

    // One argument: a braced group, or else a single letter, digit or command.
    TFormulaNode Argument(const std::string& what) {
        SkipSpaces();
        if (AtEnd()) Fail(Pos, what);
        if (Peek() == '{') {
            const std::size_t opened = Pos++;
            return ReadRow(TEnd::Brace, opened);
        }
        const char c = Peek();
        // A bracket cannot start a bare argument; it has to stand in braces, as in x^{(n)}.
        if (c == '}' || c == ')' || c == ']' || c == '^' || c == '_' || c == '(' || c == '[') Fail(Pos, what);
        // A bare argument is wrapped in a Row too, so callers get the same shape as from a braced
        // one.
        TFormulaNode row = Node(Row, Pos);
        // One digit only, as in TeX: \frac12 is 1 over 2, and x^12 is x^1 followed by 2. NumberAt
        // would take both digits.
        if (IsDigit(c)) {
            row.Children.push_back(Node(Number, Pos));
            row.Children.back().Text = std::string(1, c);
            ++Pos;
        } else {
            // Commands can nest through bare arguments without passing ReadRow, as in
            // \sqrt\sqrt\sqrt x, so the level is counted here as well.
            if (++Depth > kMaxDepth)
                Fail(Pos, "nejvýše " + std::to_string(kMaxDepth) + " úrovní vnoření");
            row.Children.push_back(Atom());
            --Depth;
        }
        // A space command such as \, would fill the slot with nothing to show or evaluate.
        if (row.Children.back().Kind == Space) Fail(row.Offset, what);
        return row;
    }

    TFormulaNode MakeGlyph(char32_t codePoint, TAtomClass cls, std::string text, std::size_t at) {
        TFormulaNode glyph = Node(Glyph, at, cls);
        glyph.CodePoint = codePoint;
        glyph.Text = std::move(text);
        return glyph;
    }

    // Expects Pos on a character that is neither a space, a closer nor a script sign; its callers
    // deal with those. It moves Pos on or fails, so the loop in ReadRow comes to an end.
    TFormulaNode Atom() {
        const std::size_t at = Pos;
        const char c = Peek();
        if (IsLetter(c)) {
            ++Pos;
            // Only the code point depends on \mathrm; Text is the plain letter either way.
            const char32_t code = UprightDepth > 0 ? static_cast<char32_t>(c) : ItalicLetter(c);
            return MakeGlyph(code, TAtomClass::Ord, std::string(1, c), at);
        }
        if (IsDigit(c)) return NumberAt();
        switch (c) {
            case '{': {
                // The group stays a Row of its own, so that a script after it belongs to the
                // whole: {ab}^2.
                ++Pos;
                return ReadRow(TEnd::Brace, at);
            }
            case '(':
            case '[': {
                ++Pos;
                return FencedAt(c, c == '(' ? TEnd::Paren : TEnd::Bracket, at, false);
            }
            case '+': ++Pos; return MakeGlyph(U'+', TAtomClass::Bin, "+", at);
            // Shown as the true minus sign U+2212, while Text keeps the ASCII hyphen.
            case '-': ++Pos; return MakeGlyph(kMinus, TAtomClass::Bin, "-", at);
            case '=': ++Pos; return MakeGlyph(U'=', TAtomClass::Rel, "=", at);
            // Ord as in TeX, so it is set without the space around a binary operator.
            case '/': ++Pos; return MakeGlyph(U'/', TAtomClass::Ord, "/", at);
            case ',': ++Pos; return MakeGlyph(U',', TAtomClass::Punct, ",", at);
            case '\\': return Command();
            default: break;
        }
        Fail(at,
             "písmeno bez diakritiky, číslice, závorka, jedno z + - = / , nebo příkaz "
             "(např. \\lambda místo λ)");
    }

    // Pos must already be past the opening bracket. ReadRow consumes the closer and fails on a
    // wrong one, so Close can be set from open beforehand.
    TFormulaNode FencedAt(char open, TEnd end, std::size_t at, bool grows) {
        TFormulaNode fenced = Node(Fenced, at, TAtomClass::Inner);
        fenced.Grows = grows;
        fenced.Open = static_cast<char32_t>(open);
        fenced.Close = open == '(' ? U')' : U']';
        fenced.Children.push_back(ReadRow(end, at));
        return fenced;
    }

    // Digits, and a decimal mark or a thin space only where a digit follows.
    TFormulaNode NumberAt() {
        TFormulaNode number = Node(Number, Pos);
        bool decimal = false;
        while (true) {
            while (!AtEnd() && IsDigit(Peek())) number.Text += Tex[Pos++];
            const auto digitAfter = [&](std::size_t length) {
                return Pos + length < Tex.size() && IsDigit(Tex[Pos + length]);
            };
            // Only one decimal mark is taken, and each mark needs a digit after it: "1\,234{,}5"
            // becomes a single node, while the point in "3." is left over and fails in Atom.
            if (!decimal && LookingAt("{,}") && digitAfter(3)) {
                number.Text += ',';
                Pos += 3;
                decimal = true;
            } else if (!decimal && LookingAt(".") && digitAfter(1)) {
                number.Text += '.';
                Pos += 1;
                decimal = true;
            } else if (LookingAt("\\,") && digitAfter(2)) {
                // The thin space stays in the number's Text. In 5\,a no digit follows, so the
                // number ends and Command makes a Space node.
                AppendUtf8(number.Text, kThinSpace);
                Pos += 2;
            } else {
                break;
            }
        }
        return number;
    }

    TFormulaNode Command() {
        const std::size_t at = Pos++;
        if (AtEnd()) Fail(at, "název příkazu za „\\“");
        // A name is a whole run of letters or one other character, so \lambda1 is \lambda and then
        // 1, but \lambdax is an unknown command.
        std::string name;
        if (IsLetter(Peek())) {
            while (!AtEnd() && IsLetter(Peek())) name += Tex[Pos++];
        } else {
            name = std::string(1, Tex[Pos++]);
        }
        // Widths are in mu, eighteenths of an em: \quad is one em, and the negative width of \!
        // draws its neighbours together.
        const auto space = [&](int mu) {
            TFormulaNode node = Node(Space, at);
            node.Width = mu;
            return node;
        };
        if (name == ",") return space(3);
        if (name == ":") return space(4);
        if (name == ";") return space(5);
        if (name == "!") return space(-3);
        if (name == " ") return space(6);
        if (name == "quad") return space(18);
        if (name == "cdot") return MakeGlyph(U'\u22C5', TAtomClass::Bin, "·", at);
        if (name == "times") return MakeGlyph(U'\u00D7', TAtomClass::Bin, "×", at);
        if (name == "ln" || name == "log") {
            // Holds just its name. What the logarithm is taken of stays in the row as the atoms
            // after it.
            TFormulaNode node = Node(Operator, at, TAtomClass::Op);
            node.Text = name;
            return node;
        }
        for (const TGreek& greek : kGreek) {
            if (name == greek.Command) {
                return MakeGlyph(greek.CodePoint, TAtomClass::Ord, std::string(greek.Letter), at);
            }
        }
        if (name == "frac" || name == "dfrac") {
            // LaTeX's \frac is a group around TeX's \over: an ordinary atom, so a minus before
            // it is a sign set close, with no thin space as an Inner atom would get.
            TFormulaNode fraction = Node(Fraction, at, TAtomClass::Ord);
            fraction.Display = name == "dfrac";
            // Two separate statements, because the arguments must be read in the order they are
            // written.
            fraction.Children.push_back(Argument("čitatel \\" + name));
            fraction.Children.push_back(Argument("jmenovatel \\" + name));
            return fraction;
        }
        if (name == "sqrt") {
            TFormulaNode radical = Node(Radical, at);
            SkipSpaces();
            // Written before the radicand but stored after it, so that Children[0] is the radicand
            // with or without a degree. NameKey relies on this.
            std::optional<TFormulaNode> degree;
            if (!AtEnd() && Peek() == '[') {
                const std::size_t opened = Pos++;
                degree = ReadRow(TEnd::Degree, opened);
            }
            radical.Children.push_back(Argument("číslo pod odmocninou \\sqrt"));
            if (degree) radical.Children.push_back(std::move(*degree));
            return radical;
        }
        if (name == "mathrm") {
            TFormulaNode upright = Node(Upright, at);
            // Raised before the argument is read, since letters get their code points during
            // reading.
            ++UprightDepth;
            SkipSpaces();
            const std::size_t start = Pos;
            upright.Children.push_back(Argument("text v \\mathrm"));
            // What it spells, for reading out a unit: "[1/h]" of "\mathrm{[1/h]}".
            const std::string_view written = Tex.substr(start, Pos - start);
            // Argument stops just behind the closing brace, so both ends can be cut off: "{kg}"
            // has 4 bytes and the 2 from index 1 are "kg". A bare letter is kept as it is.
            upright.Text = written.starts_with('{') ? written.substr(1, written.size() - 2) : written;
            --UprightDepth;
            return upright;
        }
        if (name == "left") {
            SkipSpaces();
            if (!AtEnd() && (Peek() == '(' || Peek() == '[')) {
                const char open = Tex[Pos++];
                return FencedAt(open, open == '(' ? TEnd::RightParen : TEnd::RightBracket, at,
                                true);
            }
            Fail(Pos, "„(“ nebo „[“ za \\left");
        }
        // Reached where \right stands in place of an argument, as in x^\right); elsewhere ReadRow
        // has dealt with it.
        if (name == "right") Fail(at, "nejprve \\left, k němuž \\right patří");
        Fail(at, "známý příkaz (např. \\frac, \\sqrt, \\lambda), ne \\" + name);
    }
};

}  // namespace

// Counts the bytes that do not continue a UTF-8 character, which are those whose top two bits are
// not 10. For "λx" and offset 2 the result is 1; an offset past the end counts the whole text.
std::size_t CharactersBefore(std::string_view text, std::size_t offset) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i)
        characters += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    return characters;
}

std::string TTexError::Describe() const { return "vzorec nelze přečíst, očekává se " + Expected; }

// On failure Root is an empty default node, so Error has to be looked at first. Exceptions other
// than TFailure pass through.
TParsedFormula ParseTex(std::string_view tex) {
    try {
        return TParsedFormula{TParser(tex).Formula(), std::nullopt};
    } catch (const TFailure& failure) {
        return TParsedFormula{TFormulaNode{}, failure.Error};
    }
}

}  // namespace drill
