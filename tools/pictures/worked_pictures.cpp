#include "tools/pictures/worked_pictures.h"

#include <algorithm>
#include <variant>

#include "exercises/exercises.h"
#include "ui/pictures/picture_names.h"

namespace drill {

std::vector<TWorkedPicture> WorkedPictures() {
    std::vector<TWorkedPicture> pictures;
    for (int task = 1; task <= kExerciseCount; ++task) {
        const TExercise exercise = MakeExercise(task);
        for (std::size_t step = 0; step < exercise.StepRows.size(); ++step) {
            const TWorkedStep& worked = exercise.StepRows[step].Worked;
            pictures.push_back({WorkedPictureName(task, step), worked.Tex, worked.Spoken});
        }
    }
    return pictures;
}

std::vector<TPictureId> WorkedGeneralFormulas() {
    std::vector<TPictureId> formulas;
    for (int task = 1; task <= kExerciseCount; ++task) {
        const TExercise exercise = MakeExercise(task);
        for (const TChoiceRow& row : exercise.StepRows)
            if (const auto* id = std::get_if<TPictureId>(&row.Cells[row.Correct].Symbol))
                formulas.push_back(*id);
    }
    std::sort(formulas.begin(), formulas.end());
    formulas.erase(std::unique(formulas.begin(), formulas.end()), formulas.end());
    return formulas;
}

}  // namespace drill
