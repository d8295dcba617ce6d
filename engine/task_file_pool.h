#pragma once

#include <vector>

#include "engine/given_number.h"
#include "engine/task_file_format.h"

namespace drill {

// One value of each given number of a task file, in the file's order.
using TGivenValues = std::vector<TGivenNumber>;

TGivenValues CourseValues(const TTaskFile& file);

// Every combination of the given numbers' values, in the order of nested loops with the first
// given outermost, the course's own left out: the order exercises/variants.cpp builds its
// pools in, so that a variant keeps its numbers whichever way its task is written.
std::vector<TGivenValues> TaskFilePool(const TTaskFile& file);

}  // namespace drill
