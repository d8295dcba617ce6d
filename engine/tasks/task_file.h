#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/exercise.h"
#include "engine/tasks/task_file_format.h"
#include "engine/tasks/task_file_pool.h"

namespace drill {

// A task read from its task file and checked whole: every formula it holds has a value for the
// course's numbers and for every member of its pool that a variant reaches (all of a pool up
// to the variants' number), so that an exercise made from it later cannot fail.
class TTaskFromFile {
public:
    // The task of `text`; `name` names the file in messages.
    static std::variant<TTaskFromFile, TTaskFileError> Load(std::string_view text,
                                                            std::string name);

    int Number() const { return File.Number; }
    int PoolSize() const { return static_cast<int>(Pool.size()); }
    // The task with the course's numbers.
    TExercise Course() const;
    // The task with the numbers of variant `variant` (kFirstVariant…kLastVariant): the member
    // of the pool that the C++ tasks give that variant too.
    TExercise Variant(int variant) const;

private:
    TTaskFile File;
    std::vector<TGivenValues> Pool;
};

}  // namespace drill
