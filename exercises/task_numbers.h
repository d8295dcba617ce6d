#pragma once

#include <variant>

#include "engine/numbers/given_number.h"
#include "engine/tasks/variant_order.h"

namespace drill {

// The numbers each task is given. A task's texts, captions, worked steps, results and figures
// all follow from them; the course's task is the one with the course's numbers.

struct TTask1Numbers {
    TGivenNumber System;  // R_S required of the whole system
    int Elements;         // N
    bool operator==(const TTask1Numbers&) const = default;
};

struct TTask2Numbers {
    int Hours;  // t
    int Ts1Count;
    TPowerOfTen Ts1Rate;  // 1/h
    int Ts2Count;
    TPowerOfTen Ts2Rate;  // 1/h
    bool operator==(const TTask2Numbers&) const = default;
};

struct TTask3Numbers {
    TGivenNumber Density;  // f(T_S) in 1/h
    bool operator==(const TTask3Numbers&) const = default;
};

struct TTask4Numbers {
    int MeanHours;     // T_S
    int SharePercent;  // the share of objects that do not fail
    bool operator==(const TTask4Numbers&) const = default;
};

struct TTask5Numbers {
    TGivenNumber Alpha;  // α
    int Hours;           // T_α
    bool operator==(const TTask5Numbers&) const = default;
};

struct TTask6Numbers {
    TGivenNumber Rate;  // λ in 1/h
    int Hours;          // t
    bool operator==(const TTask6Numbers&) const = default;
};

using TTaskNumbers = std::variant<TTask1Numbers, TTask2Numbers, TTask3Numbers, TTask4Numbers,
                                  TTask5Numbers, TTask6Numbers>;

// Task `task`'s numbers as the course gives them.
TTaskNumbers CourseNumbers(int task);

// How many sets of numbers the variants of task `task` are drawn from: each lies inside the
// task's ranges, none is the course's own.
int CppPoolSize(int task);

// The numbers of variant `variant` (kFirstVariant..kLastVariant) of task `task`: the same on
// every machine. Variants 1 to PoolSize(task) give each set of the pool once; every further
// PoolSize(task) variant numbers give the pool again, in another order.
TTaskNumbers VariantNumbers(int task, int variant);

}  // namespace drill
