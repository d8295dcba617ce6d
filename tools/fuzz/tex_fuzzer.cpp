// libFuzzer target of the formula reader: any bytes give a formula or an error at a place
// inside them, never a crash, a hang or a read out of bounds; a formula read gives spoken
// words without notation, spaces for every atom of its rows, and each side between its
// relations a finite value or an error inside the bytes, never both and never NaN.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/tex/formula_chain.h"
#include "engine/tex/formula_speech.h"
#include "engine/tex/formula_tree.h"
#include "engine/tex/tex_parser.h"

namespace {

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

void CheckRows(const drill::TFormulaNode& node) {
    if (node.Kind == drill::TFormulaKind::Row) {
        Check(drill::RowSpaces(node.Children, false).size() == node.Children.size());
    }
    for (const auto& child : node.Children) CheckRows(child);
}

void CheckValues(std::string_view tex) {
    static const drill::TSymbolValues symbols = [] {
        drill::TSymbolValues declared;
        declared.Declare(R"(\lambda)", 0.002L);
        declared.Declare("t", 500);
        declared.Declare("F(t)", 0.25L);
        declared.Declare("R_S", 0.9L);
        return declared;
    }();
    const drill::TFormulaChain chain = drill::EvaluateChain(tex, symbols);
    Check(chain.Error.has_value() == chain.Sides.empty());
    for (const drill::TChainSide& side : chain.Sides) {
        Check(side.Value.Value.has_value() != side.Value.Error.has_value());
        if (side.Value.Value) Check(std::isfinite(*side.Value.Value));
        if (side.Value.Error)
            Check(side.Value.Error->Offset <= tex.size() && !side.Value.Error->What.empty());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view tex(reinterpret_cast<const char*>(data), size);
    const drill::TParsedFormula parsed = drill::ParseTex(tex);
    if (parsed.Error) {
        Check(parsed.Error->Offset <= size);
        Check(!parsed.Error->Expected.empty());
        return 0;
    }
    CheckRows(parsed.Root);
    const std::string spoken = drill::SpeakFormula(parsed.Root);
    Check(spoken.find_first_of("_^{}\\") == std::string::npos);
    CheckValues(tex);
    return 0;
}
