/*
 * Walks a formula's tree from left to right and appends Czech words to one growing string. Node
 * picks the wording by a node's kind and recurses into its children, while RowOf handles what
 * depends on neighbours: relations, logarithms and function arguments. Words and the LowerCase
 * flag are the state shared by the whole walk, so the order of calls is the order of speech.
 * SpeakTex parses first and gives nothing on a parse error; SpeakFormula takes a tree whose nodes
 * have the children their kind calls for.
 */
#include "engine/tex/formula_speech.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/numbers/czech_numbers.h"
#include "engine/tex/tex_parser.h"

namespace drill {

namespace {

using enum TFormulaKind;

struct TWord {
    std::string_view Written;
    std::string_view Spoken;
};

// Matched against a glyph's whole Text, the character itself; a Greek letter not listed here is
// passed on as written.
constexpr std::array<TWord, 12> kGreekWords{{
    {"α", "alfa"}, {"β", "beta"},  {"γ", "gama"},  {"δ", "delta"}, {"λ", "lambda"}, {"μ", "mí"},
    {"π", "pí"},   {"ρ", "ró"},    {"σ", "sigma"}, {"τ", "tau"},   {"ω", "omega"},  {"ε", "epsilon"},
}};

// Units written upright after a value, as they are said after it.
constexpr std::array<TWord, 3> kUnitWords{
    {{"[1/h]", "za hodinu"}, {"[h]", "hodin"}, {"h", "hodin"}}};

// How each logarithm is said before what it takes.
struct TLogarithmWords {
    std::string_view Operator;
    std::string_view Of;
    std::string_view OfFraction;
    std::string_view OfExpression;
};

constexpr std::array<TLogarithmWords, 2> kLogarithms{{
    {"ln", "přirozený logaritmus z", "přirozený logaritmus zlomku", "přirozený logaritmus výrazu"},
    {"log", "dekadický logaritmus z", "dekadický logaritmus zlomku", "dekadický logaritmus výrazu"},
}};

// The parser makes Operator nodes of these names only.
const TLogarithmWords& LogarithmWords(const TFormulaNode& op) {
    for (const TLogarithmWords& words : kLogarithms)
        if (op.Text == words.Operator) return words;
    // Keeps the function total: a name outside the table would be read with the first entry's
    // words.
    return kLogarithms.front();
}

bool IsLetter(const TFormulaNode& node) {
    // The slash is an Ord glyph too, so it has to be excluded by its text; Greek letters count as
    // letters.
    return node.Kind == Glyph && node.Class == TAtomClass::Ord && node.Text != "/";
}

bool IsEmpty(const TFormulaNode& row) { return row.Children.empty(); }

// The atoms of a row that say something (no spaces).
std::size_t AtomCount(const TFormulaNode& row) {
    std::size_t count = 0;
    for (const TFormulaNode& child : row.Children) count += child.Kind != Space;
    return count;
}

// A moment in time as a function's argument: a number, perhaps with its unit of hours, "500 h".
bool IsTime(const TFormulaNode& row) {
    std::vector<const TFormulaNode*> atoms;
    for (const TFormulaNode& child : row.Children)
        if (child.Kind != Space) atoms.push_back(&child);
    // The size is tested before atoms[0] is read, so an empty bracket is simply no time.
    if (atoms.empty() || atoms.size() > 2 || atoms[0]->Kind != Number) return false;
    return atoms.size() == 1 ||
           (atoms[1]->Kind == Upright && (atoms[1]->Text == "h" || atoms[1]->Text == "[h]"));
}

// Null stands for both an empty row and one with several atoms; explicit spaces are passed over,
// so a lone N with a space beside it still counts as one.
const TFormulaNode* OnlyAtom(const TFormulaNode& row) {
    const TFormulaNode* only = nullptr;
    for (const TFormulaNode& child : row.Children) {
        if (child.Kind == Space) continue;
        if (only != nullptr) return nullptr;
        only = &child;
    }
    return only;
}

// A whole number of at most nine digits, or nothing.
std::optional<unsigned long> WholeNumber(const TFormulaNode& node) {
    // Nine digits stay below 2³², so the value fits an unsigned long of 32 bits as well. A decimal
    // comma or a thin space between digit groups fails the digit test below: "0,9" gives nothing.
    if (node.Kind != Number || node.Text.empty() || node.Text.size() > 9) return std::nullopt;
    unsigned long value = 0;
    for (char c : node.Text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<unsigned long>(c - '0');
    }
    return value;
}

// A name that a bracket after it takes as its argument: F(t), R_S(t), not e^x(...), whether
// the constant is set italic or, as the pictures set it, upright.
bool IsFunctionName(const TFormulaNode& node) {
    if (IsLetter(node)) return node.Text != "e";
    if (node.Kind == Upright) return node.Text != "e";
    // A subscripted name counts by its base, so R_S qualifies through R; a superscript rules it
    // out, since x^2(...) is a product. Children[2] is an empty Row when there is no superscript.
    return node.Kind == Scripts && IsEmpty(node.Children[2]) && IsFunctionName(node.Children[0]);
}

class TSpeaker {
public:
    std::string Words;

    // Puts one space between phrases, except before a comma, which sticks to the word it follows.
    // Suffixes such as "-tá" bypass this and are added to Words directly, because they must join
    // the last word.
    void Say(std::string_view words) {
        if (words.empty()) return;
        if (!Words.empty() && words.front() != ',') Words += ' ';
        Words += words;
    }

    void Node(const TFormulaNode& node) {
        switch (node.Kind) {
            case Row: RowOf(node); break;
            case Glyph: GlyphOf(node); break;
            case Number: Say(CzechNumber(node.Text)); break;
            // Reached when the operator is not a direct child of a row, as when it carries a
            // script; no argument is known here, so the plain wording serves.
            case Operator: Say(LogarithmWords(node).Of); break;
            case Fraction: FractionOf(node); break;
            case Radical: RadicalOf(node); break;
            case Scripts: ScriptsOf(node); break;
            // Brackets add no words themselves; RowOf and LogarithmOf have already said any "od",
            // "v čase" or "výrazu" that announces them.
            case Fenced: Node(node.Children[0]); break;
            case Space: break;
            case Upright: UprightOf(node); break;
        }
    }

private:
    bool LowerCase = false;  // in a subscript, S is said "s"

    void RowOf(const TFormulaNode& row) {
        int relations = 0;
        const TFormulaNode* previous = nullptr;
        for (const TFormulaNode& child : row.Children) {
            if (child.Kind == Space) continue;
            if (child.Kind == Operator) {
                // Only the words before the argument are said here; the argument itself is spoken
                // by the loop's next turn. As `previous`, an operator is no function name, so the
                // bracket of "ln (x)" gets no "od".
                LogarithmOf(child, NextAtom(row, child));
                previous = &child;
                continue;
            }
            if (child.Kind == Glyph && child.Class == TAtomClass::Rel) {
                // The count belongs to this row: "a = b = c" becomes "a se rovná b, to je c".
                Say(relations++ == 0 ? "se rovná" : ", to je");
            } else if (child.Kind == Fenced && child.Open == U'(' && previous != nullptr &&
                       IsFunctionName(*previous)) {
                // "F(500 h)" is read with "v čase" and "F(t)" with "od".
                Say(IsTime(child.Children[0]) ? "v čase" : "od");
                Node(child);
            } else {
                Node(child);
            }
            previous = &child;
        }
    }

    // The atom after `child` in `row`, spaces passed over; none at the row's end.
    static const TFormulaNode* NextAtom(const TFormulaNode& row, const TFormulaNode& child) {
        bool after = false;
        for (const TFormulaNode& next : row.Children) {
            if (after && next.Kind != Space) return &next;
            // Compares addresses, so `child` must be the element inside `row`, not a copy. The
            // flag is set after the test, which keeps the child itself from being returned.
            after = after || &next == &child;
        }
        return nullptr;
    }

    // "ln" before what it takes: where that is more than one quantity, the ear is told where
    // it begins, or "ln 1 − F(t)" and "ln (1 − F(t))" would sound alike.
    void LogarithmOf(const TFormulaNode& op, const TFormulaNode* argument) {
        const bool fraction = argument != nullptr && argument->Kind == Fraction;
        const bool expression = argument != nullptr && argument->Kind == Fenced &&
                                HasBinaryOperator(argument->Children[0]);
        const TLogarithmWords& words = LogarithmWords(op);
        Say(fraction ? words.OfFraction : expression ? words.OfExpression : words.Of);
    }

    // Looks at the row's own atoms only: an operator inside a nested fraction or bracket does not
    // count.
    static bool HasBinaryOperator(const TFormulaNode& row) {
        for (const TFormulaNode& atom : row.Children)
            if (atom.Kind == Glyph && atom.Class == TAtomClass::Bin) return true;
        return false;
    }

    void GlyphOf(const TFormulaNode& glyph) {
        switch (glyph.CodePoint) {
            case U'+': Say("plus"); return;
            case U'\u2212': Say("minus"); return;
            case U'\u22C5':
            case U'\u00D7': Say("krát"); return;
            case U'/': Say("lomeno"); return;
            case U',': Say(","); return;
            default: break;
        }
        // Signs are told apart by code point, letters by Text: the code point of a letter is the
        // font's italic one, while Text keeps the plain character the tables and the voice need.
        for (const TWord& greek : kGreekWords) {
            if (glyph.Text == greek.Written) {
                Say(greek.Spoken);
                return;
            }
        }
        std::string letter = glyph.Text;
        // Touches single ASCII capitals only, so R_S ends in "s" while Greek letters stay as they
        // are.
        if (LowerCase && letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z') letter[0] += 'a' - 'A';
        Say(letter);
    }

    void FractionOf(const TFormulaNode& fraction) {
        // With three atoms above the line, (a + b)/c is read "a plus b, to celé lomeno c"; a
        // scripted symbol such as λ_0 is one atom and needs no such mark.
        Node(fraction.Children[0]);
        // "a + b lomeno c" would hear only b as divided.
        Say(AtomCount(fraction.Children[0]) > 1 ? ", to celé lomeno" : "lomeno");
        Node(fraction.Children[1]);
    }

    void RadicalOf(const TFormulaNode& radical) {
        if (radical.Children.size() > 1) {
            const TFormulaNode& degree = radical.Children[1];
            const TFormulaNode* only = OnlyAtom(degree);
            // Three wordings follow: a letter degree N gives "N-tá", a whole number with a known
            // ordinal gives that ordinal (10 gives "desátá"), and whatever is left is read after
            // "stupně".
            const auto whole = only != nullptr ? WholeNumber(*only) : std::nullopt;
            if (only != nullptr && IsLetter(*only)) {
                Node(*only);
                Words += "-tá";
            } else if (whole && !CzechRootOrdinal(*whole).empty()) {
                Say(CzechRootOrdinal(*whole));
            } else {
                Say("odmocnina stupně");
                Node(degree);
                Say("z");
                Node(radical.Children[0]);
                // This wording has said its own "z" and the radicand, so it must not run on into
                // the common ending below.
                return;
            }
        }
        Say("odmocnina z");
        Node(radical.Children[0]);
    }

    // A unit to the power −1 after a number, "4 · 10⁻⁵ h⁻¹": "za hodinu".
    static bool PerHour(const TFormulaNode& scripts) {
        const TFormulaNode& base = scripts.Children[0];
        const auto& power = scripts.Children[2].Children;
        // The size check comes before the two index reads; it counts explicit spaces too, so only
        // a bare minus and 1 match.
        return base.Kind == Upright && base.Text == "h" && IsEmpty(scripts.Children[1]) &&
               power.size() == 2 && power[0].Kind == Glyph && power[0].CodePoint == U'\u2212' &&
               power[1].Kind == Number && power[1].Text == "1";
    }

    void ScriptsOf(const TFormulaNode& scripts) {
        const TFormulaNode& base = scripts.Children[0];
        // Tested before the base is spoken, because an upright h alone would already have been
        // said as "hodin".
        if (PerHour(scripts)) {
            Say("za hodinu");
            return;
        }
        Node(base);
        if (!IsEmpty(scripts.Children[1])) {
            // The outer value is saved and put back, so after a subscript within a subscript the
            // rest of the outer one is still in lower case.
            const bool outer = std::exchange(LowerCase, true);
            Node(scripts.Children[1]);
            LowerCase = outer;
        }
        const TFormulaNode& power = scripts.Children[2];
        if (IsEmpty(power)) return;
        Say("na");
        // x^N: "na N-tou"; 10^{-6}: "na minus šestou"; e^{-1} stays "na minus jedna".
        const TFormulaNode* only = OnlyAtom(power);
        if (only != nullptr && IsLetter(*only)) {
            Node(*only);
            Words += "-tou";
            return;
        }
        const auto& atoms = power.Children;
        const bool minus = !atoms.empty() && atoms[0].Kind == Glyph && atoms[0].CodePoint == U'\u2212';
        // 10^{-6} has two atoms, the minus and the 6, and 10^3 has one; longer powers are read
        // atom by atom. The index below counts explicit spaces, so one in front of the digits
        // lands on a node that is no number and also ends in the plain reading.
        if (base.Kind == Number && AtomCount(power) == (minus ? 2u : 1u)) {
            const auto whole = WholeNumber(atoms[minus ? 1 : 0]);
            if (whole && !CzechPowerOrdinal(*whole).empty()) {
                if (minus) Say("minus");
                Say(CzechPowerOrdinal(*whole));
                return;
            }
        }
        Node(power);
    }

    void UprightOf(const TFormulaNode& upright) {
        for (const TWord& unit : kUnitWords) {
            if (upright.Text == unit.Written) {
                Say(unit.Spoken);
                return;
            }
        }
        // Upright text that is no unit is read from its row of letters, where LowerCase applies as
        // well.
        Node(upright.Children[0]);
    }
};

}  // namespace

std::string SpeakFormula(const TFormulaNode& root) {
    TSpeaker speaker;
    speaker.Node(root);
    return speaker.Words;
}

// Only the parse can fail: a formula without a value, such as a division by zero, is still spoken.
std::optional<std::string> SpeakTex(std::string_view tex) {
    const TParsedFormula parsed = ParseTex(tex);
    if (parsed.Error) return std::nullopt;
    return SpeakFormula(parsed.Root);
}

}  // namespace drill
