// libFuzzer target of the formula reader: any bytes give a formula or an error at a place
// inside them, never a crash, a hang or a read out of bounds; a formula read gives spoken
// words without notation, and spaces for every atom of its rows.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/formula_speech.h"
#include "engine/formula_tree.h"
#include "engine/tex_parser.h"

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
    return 0;
}
