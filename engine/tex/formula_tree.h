#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace drill {

// TeX's classes of math atoms; the space between two neighbours follows from theirs.
enum class TAtomClass { Ord, Op, Bin, Rel, Open, Close, Punct, Inner };

enum class TFormulaKind {
    Row,       // a list of atoms side by side: the whole formula, a group, a script, an argument
    Glyph,     // one character of the font
    Number,    // digits with an optional decimal comma and thin spaces between digit groups
    Operator,  // an upright operator name such as "ln"
    Fraction,  // Children: numerator, denominator
    Radical,   // Children: radicand, then the degree if there is one
    Scripts,   // Children: base, subscript, superscript; an absent script is an empty Row
    Fenced,    // Children: what the brackets hold; Open and Close are the brackets
    Space,     // an explicit space of Width mu (18 mu to the em)
    Upright,   // \mathrm{...}: Children[0] is its Row, letters upright
};

// One node of a formula as parsed from its TeX. Code points are the font's: letters are the
// Mathematical Italic ones (U+1D434 ...), digits and upright letters stay ASCII.
struct TFormulaNode {
    TFormulaKind Kind = TFormulaKind::Row;
    TAtomClass Class = TAtomClass::Ord;
    char32_t CodePoint = 0;  // Glyph
    // Number: its characters ("0,25", "250 000" with U+2009 for the thin space); Operator: its
    // name; Glyph: the character as written in the TeX ("λ" for \lambda, "S").
    std::string Text;
    std::vector<TFormulaNode> Children;
    bool Display = false;  // Fraction: \dfrac, set in display style whatever the surrounding style
    char32_t Open = 0;     // Fenced
    char32_t Close = 0;    // Fenced
    bool Grows = false;    // Fenced: \left...\right, sized to its content; plain ones are not
    int Width = 0;         // Space, in mu
    std::size_t Offset = 0;  // where the node starts in the TeX, in bytes
};

// The space TeX puts between two adjacent atoms, in mu (3 thin, 4 medium, 5 thick), after
// the binary operators that stand where no operand precedes them have become ordinary. In
// script styles only the thin spaces around operators remain.
int InterAtomSpace(TAtomClass left, TAtomClass right, bool scriptStyle);

// The space before each node of a row, in mu, as TeX puts it between atoms: a binary operator
// at the start of a row, or after an operator, relation, opening bracket or punctuation,
// counts as ordinary (the minus of "-1"), and so does one before a relation, closing bracket
// or punctuation, or at the end. Explicit spaces are no atoms: the atoms on either side are
// neighbours.
std::vector<int> RowSpaces(const std::vector<TFormulaNode>& row, bool scriptStyle);

// The class a node shows to its left and to its right neighbour: a bracketed group is an
// opening bracket to its left and a closing one to its right, as TeX's plain brackets are.
TAtomClass LeftClass(const TFormulaNode& node);
TAtomClass RightClass(const TFormulaNode& node);

// Appends code point `c` to `out` in UTF-8, as the tree's texts are written.
void AppendUtf8(std::string& out, char32_t c);

}  // namespace drill
