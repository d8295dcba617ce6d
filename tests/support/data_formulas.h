#pragma once

// Every formula the task data holds in TeX: the catalogue's pictures and the worked steps.
#include <string>
#include <vector>

#include "engine/exercise.h"
#include "engine/picture_tex.h"
#include "exercises/exercises.h"

namespace drill::test {

struct TDataFormula {
    std::string Name;  // "P06", "W2-1" (task 2, second step)
    std::string Tex;
};

inline std::vector<TDataFormula> DataFormulas() {
    std::vector<TDataFormula> formulas;
    for (int id = 1; id <= kPictureCount; ++id) {
        const auto picture = static_cast<TPictureId>(id);
        const std::string tex = PictureTex(picture);
        if (tex.empty()) continue;  // the logo
        const std::string name = (id < 10 ? "P0" : "P") + std::to_string(id);
        formulas.push_back({name, tex});
    }
    for (int task = 1; task <= kExerciseCount; ++task) {
        const TExercise exercise = MakeExercise(task);
        for (std::size_t step = 0; step < exercise.StepRows.size(); ++step) {
            const TWorkedStep& worked = exercise.StepRows[step].Worked;
            formulas.push_back({"W" + std::to_string(task) + "-" + std::to_string(step + 1), worked.Tex});
        }
    }
    return formulas;
}

}  // namespace drill::test
