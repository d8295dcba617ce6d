#include "engine/result_symbol.h"

#include "engine/tex/tex_break.h"

namespace drill {

std::string ResultName(const TResultLine& line) {
    const std::string& caption = line.Caption;
    const std::size_t first = caption.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return caption.substr(first, caption.find_last_not_of(" =") + 1 - first);
}

std::optional<std::string> ResultSymbolTex(const TExercise& exercise, std::size_t line) {
    for (const TChoiceRow& row : exercise.StepRows)
        if (row.Worked.Result == line) return LeftOfFirstEquals(row.Worked.Tex);
    return std::nullopt;
}

}  // namespace drill
