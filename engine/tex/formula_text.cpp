/*
 * Turns a formula's tree into one line of text by recursion: PlainText writes each kind of node
 * and Part wraps it where leaving out brackets would change what a script, fraction or root
 * covers. Spaces are added generously inside a row and tidied once the row is complete.
 */
#include "engine/tex/formula_text.h"

namespace drill {

namespace {

using enum TFormulaKind;

// A script or fraction part of more than one atom is bracketed, as "e^(−λt)".
std::string Part(const TFormulaNode& node) {
    const std::string text = PlainText(node);
    // A single atom stays bare, so λ_0 has no brackets, while the two atoms of "0t" give "λ_(0t)".
    const bool several = node.Kind == Row && node.Children.size() > 1;
    return several ? "(" + text + ")" : text;
}

std::string Utf8(char32_t c) {
    std::string out;
    if (c != 0) AppendUtf8(out, c);  // 0: a fence left open, as \left.
    return out;
}

}  // namespace

std::string PlainText(const TFormulaNode& node) {
    switch (node.Kind) {
        case Row: {
            std::string text;
            for (std::size_t i = 0; i < node.Children.size(); ++i) {
                const TFormulaNode& child = node.Children[i];
                // At the start of a row a sign gets no spaces, so "−1" stays together.
                const bool spaced =
                    i > 0 && (child.Class == TAtomClass::Rel ||
                              (child.Class == TAtomClass::Bin && child.Kind == Glyph));
                const std::string part = PlainText(child);
                text += spaced ? " " + part + " " : part;
            }
            // An operator's spaces never double or trail.
            std::string tidy;
            // Only the ASCII space is dropped; the thin space in "250 000" is several other bytes
            // in UTF-8 and survives.
            for (char c : text)
                if (c != ' ' || (!tidy.empty() && tidy.back() != ' ')) tidy += c;
            while (!tidy.empty() && tidy.back() == ' ') tidy.pop_back();
            return tidy;
        }
        case Glyph:
        case Number:
            return node.Text;
        case Operator:
            // Parts "ln" from its argument; at a row's end the tidying removes the space again.
            return node.Text + " ";
        case Fraction:
            return Part(node.Children[0]) + "/" + Part(node.Children[1]);
        case Radical:
            return (node.Children.size() > 1 ? Part(node.Children[1]) + "-tá odmocnina z "
                                             : std::string("odmocnina z ")) +
                   Part(node.Children[0]);
        case Scripts: {
            std::string text = PlainText(node.Children[0]);
            if (!node.Children[1].Children.empty()) text += "_" + Part(node.Children[1]);
            if (!node.Children[2].Children.empty()) text += "^" + Part(node.Children[2]);
            return text;
        }
        case Fenced:
            return Utf8(node.Open) + PlainText(node.Children[0]) + Utf8(node.Close);
        case Space:
            return " ";
        case Upright:
            return PlainText(node.Children[0]);
    }
    return {};
}

}  // namespace drill
