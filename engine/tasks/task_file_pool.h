#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/tex/formula_value.h"
#include "engine/numbers/given_number.h"
#include "engine/tex/symbol_names.h"
#include "engine/tasks/task_file_format.h"

namespace drill {

// One value of each given number of a task file, in the file's order; none for a number the
// course does not give, in the course's values.
using TGivenValues = std::vector<std::optional<TGivenNumber>>;

// The course's values; a derived number without a course value of its own is worked out from
// them. A formula without a value is a fault: TFillFault (task_file_texts.h).
TGivenValues CourseValues(const TTaskFile& file);

// The given numbers that have a value, by their names, for the formulas.
TSymbolValues GivenSymbols(const TTaskFile& file, const TGivenValues& values);

// Why a formula has no value for these numbers: "no value for the numbers 5: …".
std::string WhyNoValue(const TValueError& error, const TGivenValues& values);

// Every combination of the given numbers' values, in the order of nested loops with the first
// given outermost, the course's own left out: the order the tasks built their
// pools in, so that a variant keeps its numbers whichever way its task is written. A derived
// number is worked out for each combination, and a combination that breaks the file's
// condition or gives two of its `different` numbers equal is left out. A formula without a
// value is a fault: TFillFault (task_file_texts.h).
std::vector<TGivenValues> TaskFilePool(const TTaskFile& file);

// The same members one by one, each with its place in the pool; returns how many there are.
// A caller that keeps only some of them keeps a pool of any size in little memory.
using TPoolMemberVisit = std::function<void(std::size_t place, TGivenValues&& values)>;
std::size_t WalkTaskFilePool(const TTaskFile& file, const TPoolMemberVisit& visit);

}  // namespace drill
