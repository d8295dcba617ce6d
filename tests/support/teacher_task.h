#pragma once

// A teacher's own small task, with symbols the course does not know: λ_0, T_0 and formulas
// of them.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

#include "engine/tasks/task_file.h"

namespace drill::test {

inline const char* const kTeachersTask = R"(number = 9
text = "Prvek má střední dobu bezporuchového provozu {T_0} h."
[[given]]
name = "T_0"
course = 100
from = 50
to = 200
step = 10
[[value_row]]
caption = "{T_0} [h]"
symbols = ['\lambda_0', 'T_0', 't', 'N', 'R_0']
right = 2
goal = "střední doba bezporuchového provozu prvku"
[[step]]
symbols = ['\lambda_0 = \frac{1}{T_0}', 'T_0 = \lambda_0', 'R_0 = 1', 'N = 1', 't = T_0']
right = 1
goal = "intenzita poruch prvku"
worked = '\lambda_0 = \frac{1}{\given{T_0}}'
[[result]]
caption = "Intenzita poruch = "
step = 1
pattern = "%4.4f"
unit = " [1/h]"
)";

// The task as it opens; the course's own numbers. Aborts the calling test if it does not load.
inline TExercise TeachersExercise() {
    const auto loaded = TTaskFromFile::Load(kTeachersTask, "vlastni.toml");
    if (const auto* error = std::get_if<TTaskFileError>(&loaded)) {
        std::fprintf(stderr, "%s\n", error->Describe().c_str());
        std::abort();
    }
    return std::get<TTaskFromFile>(loaded).Course();
}

}  // namespace drill::test
