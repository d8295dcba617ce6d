#pragma once

// Every formula the task data holds in TeX: the glossary's symbols and the worked steps.
#include <string>
#include <vector>

#include "engine/exercise.h"
#include "engine/glossary.h"
#include "exercises/exercises.h"

namespace drill::test {

struct TDataFormula {
    std::string Name;  // a symbol as the glossary writes it ("F_0"), "W2-1" (task 2, second step)
    std::string Tex;
};

inline std::vector<TDataFormula> DataFormulas() {
    std::vector<TDataFormula> formulas;
    for (const TTerm& term : Glossary()) formulas.push_back({term.Written, term.Tex});
    for (int task = 1; task <= kExerciseCount; ++task) {
        const TExercise exercise = MakeExercise(task);
        for (std::size_t step = 0; step < exercise.StepRows.size(); ++step) {
            const TWorkedStep& worked = exercise.StepRows[step].Worked;
            formulas.push_back(
                {"W" + std::to_string(task) + "-" + std::to_string(step + 1), worked.Tex});
        }
    }
    return formulas;
}

}  // namespace drill::test
