#include "engine/result_symbol.h"

#include "engine/tex_break.h"

namespace drill {

std::optional<std::string> ResultSymbolTex(const TExercise& exercise, std::size_t line) {
    for (const TChoiceRow& row : exercise.StepRows)
        if (row.Worked.Result == line) return LeftOfFirstEquals(row.Worked.Tex);
    return std::nullopt;
}

}  // namespace drill
