#include "engine/tex/formula_value.h"

#include <cmath>
#include <span>
#include <vector>

#include "engine/tex/tex_parser.h"

namespace drill {

namespace {

using enum TFormulaKind;
using enum TValueErrorKind;

constexpr char32_t kPlus = U'+';
constexpr char32_t kMinus = U'\u2212';
constexpr char32_t kDot = U'\u22C5';
constexpr char32_t kCross = U'\u00D7';
constexpr char32_t kSlash = U'/';
// An unsigned long long holds every number of this many digits exactly.
constexpr int kMaxDigits = 19;
constexpr std::string_view kEuler = "e";

struct TFailure {
    TValueError Error;
};

[[noreturn]] void Fail(TValueErrorKind kind, std::size_t offset, std::string what) {
    throw TFailure{TValueError{kind, offset, std::move(what)}};
}

long double Checked(long double value, std::size_t offset) {
    if (!std::isfinite(value)) Fail(NotFinite, offset, "výsledek je příliš velký");
    return value;
}

bool IsGlyph(const TFormulaNode& node, char32_t codePoint) {
    return node.Kind == Glyph && node.CodePoint == codePoint;
}

// What stands between values rather than being one: + − · × /, a relation, punctuation.
bool IsOperator(const TFormulaNode& node) {
    return node.Kind == Glyph && (node.Class != TAtomClass::Ord || node.CodePoint == kSlash);
}

// The digits of a Number node, exact up to the rounding of one division: as a literal of the
// same digits would be read, whatever the C locale says of decimal marks.
long double NumberValue(const TFormulaNode& number) {
    unsigned long long digits = 0;
    int significant = 0;
    int decimals = 0;
    bool decimal = false;
    for (const char c : number.Text) {
        if (c == ',' || c == '.') {
            decimal = true;
        } else if (c >= '0' && c <= '9') {
            if (digits != 0 || c != '0') ++significant;
            if (significant > kMaxDigits)
                Fail(Construct, number.Offset,
                     "číslo o více než " + std::to_string(kMaxDigits) + " číslicích");
            digits = digits * 10 + static_cast<unsigned long long>(c - '0');
            decimals += decimal;
        }  // else a byte of the thin space between digit groups
    }
    return static_cast<long double>(digits) / std::pow(10.0L, static_cast<long double>(decimals));
}

long double Power(long double base, long double exponent, std::size_t offset) {
    if (base == 0 && exponent < 0)
        Fail(DivisionByZero, offset, "dělení nulou (nula na záporný exponent)");
    if (base < 0 && exponent != std::nearbyint(exponent))
        Fail(NotFinite, offset, "záporné číslo na exponent, který není celé číslo");
    return Checked(std::pow(base, exponent), offset);
}

// A name as a teacher writes it: "λ_1" of NameKey's "λ_{1}", braces kept around more than
// one character ("R_{AB}").
std::string Readable(const std::string& key) {
    std::string readable;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const std::size_t close = key.find('}', i);
        if (key[i] == '{' && close != std::string::npos && close > i + 1 &&
            CharactersBefore(key.substr(i + 1), close - i - 1) == 1) {
            readable += key.substr(i + 1, close - i - 1);
            i = close;
        } else {
            readable += key[i];
        }
    }
    return readable;
}

class TEvaluator {
public:
    explicit TEvaluator(const TSymbolValues& symbols) : Symbols(symbols) {}

    long double RowValue(const TFormulaNode& row) {
        TCursor cursor{{}, 0, row.Offset};
        for (const TFormulaNode& child : row.Children)
            if (child.Kind != Space) cursor.Atoms.push_back(&child);
        const long double value = Sum(cursor);
        if (!cursor.AtEnd()) {
            const TFormulaNode& left = cursor.Current();
            Fail(Construct, left.Offset,
                 left.Class == TAtomClass::Rel ? "uvnitř hodnoty nemůže stát vztah (=)"
                                               : "uvnitř hodnoty nemůže stát „" + left.Text + "“");
        }
        return value;
    }

private:
    const TSymbolValues& Symbols;

    struct TCursor {
        std::vector<const TFormulaNode*> Atoms;
        std::size_t Pos = 0;
        std::size_t RowOffset = 0;
        bool AtEnd() const { return Pos >= Atoms.size(); }
        const TFormulaNode& Current() const { return *Atoms[Pos]; }
        bool At(char32_t codePoint) const { return !AtEnd() && IsGlyph(Current(), codePoint); }
        // Whether a value (and not an operator or the row's end) comes next.
        bool AtValue() const { return !AtEnd() && !IsOperator(Current()); }
    };

    // A symbol the formula may not use, told with those it may: a misspelt name is found
    // among them.
    std::string Unknown(const std::string& key) const {
        std::string known;
        for (const std::string& name : Symbols.Names())
            known += (known.empty() ? "" : ", ") + Readable(name);
        return "neznámý symbol „" + Readable(key) + "“ – " +
               (known.empty() ? "úloha nezadává žádná čísla"
                              : "zadaná čísla a výsledky dřívějších kroků jsou: " + known);
    }

    // The cursor stands where a value is due and there is none.
    [[noreturn]] static void NoValue(const TCursor& c) {
        if (!c.AtEnd())
            Fail(Construct, c.Current().Offset, "před „" + c.Current().Text + "“ chybí hodnota");
        if (c.Pos == 0) Fail(Construct, c.RowOffset, "chybí hodnota");
        const TFormulaNode& last = *c.Atoms[c.Pos - 1];
        Fail(Construct, last.Offset, "za „" + last.Text + "“ chybí hodnota");
    }

    long double Sum(TCursor& c) {
        long double value = Term(c);
        while (c.At(kPlus) || c.At(kMinus)) {
            const TFormulaNode& op = c.Current();
            ++c.Pos;
            const long double right = Term(c);
            value = Checked(op.CodePoint == kPlus ? value + right : value - right, op.Offset);
        }
        return value;
    }

    long double Term(TCursor& c) {
        long double value = Signed(c);
        while (c.At(kDot) || c.At(kCross) || c.At(kSlash)) {
            const TFormulaNode& op = c.Current();
            ++c.Pos;
            const long double right = Signed(c);
            if (op.CodePoint != kSlash) {
                value = Checked(value * right, op.Offset);
            } else {
                if (right == 0) Fail(DivisionByZero, op.Offset, "dělení nulou");
                value = Checked(value / right, op.Offset);
            }
        }
        return value;
    }

    // A sign binds as an implicit product does: −2λ is −(2λ), −2² is −4.
    // Signs one after another ("- -2") are counted, not nested: however long, no deep stack.
    long double Signed(TCursor& c) {
        bool negative = false;
        for (; c.At(kMinus) || c.At(kPlus); ++c.Pos) negative ^= c.At(kMinus);
        const long double value = Product(c);
        return negative ? -value : value;
    }

    // Adjacent atoms multiply: λt, 2λ, N λ_0 t.
    long double Product(TCursor& c) {
        if (!c.AtValue()) NoValue(c);
        const std::size_t first = c.Pos;
        long double value = Factor(c);
        while (c.AtValue()) {
            const TFormulaNode& next = c.Current();
            // "2 3" is set as 23: two numbers side by side are no product a reader sees.
            if (next.Kind == Number && c.Atoms[c.Pos - 1]->Kind == Number)
                Fail(Construct, next.Offset,
                     "mezi dvěma čísly chybí znaménko operace (jinak se čtou jako jedno číslo)");
            value = Checked(value * Factor(c), c.Atoms[first]->Offset);
        }
        return value;
    }

    // One atom with its power, a declared name of one or more atoms, or a logarithm of the
    // factor after it: \ln 0{,}9 \cdot t is (\ln 0{,}9) \cdot t.
    long double Factor(TCursor& c) {
        const TFormulaNode& atom = c.Current();
        if (atom.Kind == Operator) {
            ++c.Pos;
            if (!c.AtValue())
                Fail(Construct, atom.Offset, "za \\" + atom.Text + " chybí jeho argument");
            return LogarithmOf(atom, Factor(c));
        }
        const std::span<const TFormulaNode* const> rest(
            c.Atoms.begin() + static_cast<std::ptrdiff_t>(c.Pos), c.Atoms.end());
        if (const std::optional<TNameMatch> name = Symbols.Match(rest)) {
            c.Pos += name->Atoms;
            if (name->Power == nullptr) return name->Value;
            return Power(name->Value, RowValue(*name->Power), atom.Offset);
        }
        ++c.Pos;
        return Atom(atom);
    }

    static long double LogarithmOf(const TFormulaNode& op, long double argument) {
        if (op.Text != "ln" && op.Text != "log")
            Fail(Construct, op.Offset, "neznámý operátor \\" + op.Text);
        if (argument <= 0) Fail(Logarithm, op.Offset, "logaritmus čísla, které není kladné");
        return op.Text == "ln" ? std::log(argument) : std::log10(argument);
    }

    // An atom that is no declared name.
    long double Atom(const TFormulaNode& atom) {
        switch (atom.Kind) {
            case Number:
                return NumberValue(atom);
            case Glyph:
                if (IsOperator(atom)) break;
                [[fallthrough]];
            case Upright:
                if (NameKey(atom) == kEuler) return std::exp(1.0L);
                Fail(UnknownSymbol, atom.Offset, Unknown(NameKey(atom)));
            case Row:
                return RowValue(atom);
            case Fenced:
                return RowValue(atom.Children[0]);
            case Fraction: {
                const long double numerator = RowValue(atom.Children[0]);
                const long double denominator = RowValue(atom.Children[1]);
                if (denominator == 0) Fail(DivisionByZero, atom.Offset, "dělení nulou");
                return Checked(numerator / denominator, atom.Offset);
            }
            case Radical:
                return Root(atom);
            case Scripts:
                return ScriptsValue(atom);
            case Operator:
            case Space:
                break;
        }
        Fail(Construct, atom.Offset, "„" + NameKey(atom) + "“ s indexem není hodnota");
    }

    long double ScriptsValue(const TFormulaNode& scripts) {
        const TFormulaNode& base = scripts.Children[0];
        if (!scripts.Children[1].Children.empty()) {
            TFormulaNode name = scripts;
            name.Children[2].Children.clear();
            Fail(UnknownSymbol, scripts.Offset, Unknown(NameKey(name)));
        }
        const long double exponent = RowValue(scripts.Children[2]);
        // Euler's number to a power, exactly as exp computes it.
        if ((base.Kind == Glyph || base.Kind == Upright) && NameKey(base) == kEuler)
            return Checked(std::exp(exponent), scripts.Offset);
        return Power(Atom(base), exponent, scripts.Offset);
    }

    long double Root(const TFormulaNode& radical) {
        const long double radicand = RowValue(radical.Children[0]);
        const long double degree = radical.Children.size() > 1 ? RowValue(radical.Children[1]) : 2;
        if (degree == 0) Fail(TValueErrorKind::Root, radical.Offset, "odmocnina stupně nula");
        if (radicand < 0) {
            const bool odd = degree == std::nearbyint(degree) && std::fmod(degree, 2.0L) != 0;
            if (!odd) Fail(TValueErrorKind::Root, radical.Offset, "sudá odmocnina záporného čísla");
            return -Power(-radicand, 1 / degree, radical.Offset);
        }
        if (degree == 2) return std::sqrt(radicand);
        return Power(radicand, 1 / degree, radical.Offset);
    }
};

}  // namespace

std::string TValueError::Describe() const { return What; }

TFormulaValue EvaluateFormula(const TFormulaNode& row, const TSymbolValues& symbols) {
    try {
        return TFormulaValue{TEvaluator(symbols).RowValue(row), std::nullopt};
    } catch (const TFailure& failure) {
        return TFormulaValue{std::nullopt, failure.Error};
    }
}

TFormulaValue EvaluateTex(std::string_view tex, const TSymbolValues& symbols) {
    const TParsedFormula parsed = ParseTex(tex);
    if (parsed.Error)
        return TFormulaValue{
            std::nullopt, TValueError{Construct, parsed.Error->Offset, parsed.Error->Describe()}};
    return EvaluateFormula(parsed.Root, symbols);
}

}  // namespace drill
