/*
 * Parses the TeX once, cuts the top-level atoms at each relation glyph and evaluates every piece
 * as a row of its own. A side without a value carries the error in its Value and the sides after
 * it are still worked out, whereas a parse error leaves no sides at all.
 */
#include "engine/tex/formula_chain.h"

#include "engine/tex/tex_parser.h"

namespace drill {

namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

TFormulaChain EvaluateChain(std::string_view tex, const TSymbolValues& symbols) {
    const TParsedFormula parsed = ParseTex(tex);
    if (parsed.Error)
        return {{},
                TValueError{TValueErrorKind::Construct, parsed.Error->Offset,
                            parsed.Error->Describe()}};
    TFormulaChain chain;
    // Each side is a row of its own from where the last relation left off.
    std::size_t from = 0;
    TFormulaNode side;
    side.Offset = from;
    const auto close = [&](std::size_t end) {
        const std::string_view text = Trimmed(tex.substr(from, end - from));
        // A side without atoms, as after the sign in "a =", keeps the relation's offset 2, so its
        // error points there.
        if (!side.Children.empty()) side.Offset = side.Children.front().Offset;
        // The trimmed text is a view into tex, so the pointer difference is its byte offset; an
        // empty view may point nowhere.
        const std::size_t offset =
            text.empty() ? side.Offset : static_cast<std::size_t>(text.data() - tex.data());
        chain.Sides.push_back({std::string(text), offset, EvaluateFormula(side, symbols)});
    };
    for (const TFormulaNode& atom : parsed.Root.Children) {
        if (atom.Kind == TFormulaKind::Glyph && atom.Class == TAtomClass::Rel) {
            close(atom.Offset);
            from = atom.Offset + atom.Text.size();
            side = TFormulaNode{};
            side.Offset = atom.Offset;
            continue;
        }
        side.Children.push_back(atom);
    }
    close(tex.size());
    return chain;
}

}  // namespace drill
