/*
 * Computes the spacing of a row from its atoms' classes and holds the UTF-8 writer for the tree's
 * texts. RowSpaces takes the class each atom shows on either side, turns binary operators that
 * lack an operand into ordinary atoms, and only then looks up each neighbouring pair with
 * InterAtomSpace.
 */
#include "engine/tex/formula_tree.h"

#include <array>

namespace drill {

namespace {

// TeX's table of spaces between atoms (The TeXbook, chapter 18): 0 none, 1 thin, 2 medium,
// 3 thick; negative where the space is left out in script styles. A binary operator never
// meets the classes marked 0 beside it here, since RowSpaces makes it ordinary there.
constexpr std::array<std::array<int, 8>, 8> kSpaceTable{{
    //  Ord  Op  Bin Rel Open Close Punct Inner
    {{0, 1, -2, -3, 0, 0, 0, -1}},     // Ord
    {{1, 1, 0, -3, 0, 0, 0, -1}},      // Op
    {{-2, -2, 0, 0, -2, 0, 0, -2}},    // Bin
    {{-3, -3, 0, 0, -3, 0, 0, -3}},    // Rel
    {{0, 0, 0, 0, 0, 0, 0, 0}},        // Open
    {{0, 1, -2, -3, 0, 0, 0, -1}},     // Close
    {{-1, -1, 0, -1, -1, -1, -1, -1}}, // Punct
    {{-1, 1, -2, -3, -1, 0, -1, -1}},  // Inner
}};

// Indexed by the size of a table entry, 0 to 3, and gives the space in mu.
constexpr std::array<int, 4> kMu{0, 3, 4, 5};

}  // namespace

int InterAtomSpace(TAtomClass left, TAtomClass right, bool scriptStyle) {
    const int entry = kSpaceTable[static_cast<std::size_t>(left)][static_cast<std::size_t>(right)];
    // Ord beside Bin holds -2: 4 mu in text, none in a script. Ord beside Op holds 1, which stays
    // 3 mu in both.
    if (entry < 0) return scriptStyle ? 0 : kMu[static_cast<std::size_t>(-entry)];
    return kMu[static_cast<std::size_t>(entry)];
}

TAtomClass LeftClass(const TFormulaNode& node) {
    if (node.Kind == TFormulaKind::Fenced) return TAtomClass::Open;
    // Scripts do not change the class, so x^2 is spaced as x, and a scripted bracket still as a
    // bracket.
    if (node.Kind == TFormulaKind::Scripts) return LeftClass(node.Children[0]);
    return node.Class;
}

TAtomClass RightClass(const TFormulaNode& node) {
    if (node.Kind == TFormulaKind::Fenced) return TAtomClass::Close;
    if (node.Kind == TFormulaKind::Scripts) return RightClass(node.Children[0]);
    return node.Class;
}

std::vector<int> RowSpaces(const std::vector<TFormulaNode>& row, bool scriptStyle) {
    using enum TAtomClass;
    std::vector<std::size_t> atoms;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (row[i].Kind != TFormulaKind::Space) atoms.push_back(i);
    }
    std::vector<TAtomClass> left(atoms.size()), right(atoms.size());
    for (std::size_t a = 0; a < atoms.size(); ++a) {
        left[a] = LeftClass(row[atoms[a]]);
        right[a] = RightClass(row[atoms[a]]);
    }
    // Runs from left to right because each step reads the class already settled before it: in "a −
    // − b" the first minus stays binary and the second, following a Bin, becomes ordinary.
    for (std::size_t a = 0; a < atoms.size(); ++a) {
        if (left[a] != Bin) continue;
        const bool noOperandBefore =
            a == 0 || right[a - 1] == Bin || right[a - 1] == Op || right[a - 1] == Rel ||
            right[a - 1] == Open || right[a - 1] == Punct;
        if (noOperandBefore) left[a] = right[a] = Ord;
    }
    // Needs the first pass done: no Bin follows another by now, so that case is not tested here.
    for (std::size_t a = 0; a < atoms.size(); ++a) {
        if (right[a] != Bin) continue;
        const bool last = a + 1 == atoms.size();
        const TAtomClass next = last ? Ord : left[a + 1];
        if (last || next == Rel || next == Close || next == Punct) left[a] = right[a] = Ord;
    }
    std::vector<int> spaces(row.size(), 0);
    for (std::size_t a = 1; a < atoms.size(); ++a) {
        // Stored at the later atom's index in the full row; the first atom and explicit spaces
        // keep 0.
        spaces[atoms[a]] = InterAtomSpace(right[a - 1], left[a], scriptStyle);
    }
    return spaces;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // λ, U+03BB, is split into 0x0E and 0x3B and written as the bytes CE BB.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace drill
