#pragma once

#include <optional>
#include <vector>

#include "engine/exercise.h"

namespace drill {

// How one opening of a task went, from the best to the worst.
enum class TOutcome {
    SolvedAtFirstCheck,
    SolvedAfterChecks,
    SolvedWithHelp,  // the worked solution was opened before the task was solved
    NotSolved,       // left without solving
};

struct TOpeningResult {
    TOutcome Outcome = TOutcome::NotSolved;
    int Checks = 0;  // checks of the opening, the solving one included
    bool operator==(const TOpeningResult&) const = default;
};

// The result of the opening of `exercise` as it stands now. Once the task is solved the
// result no longer changes, so it may be taken at that moment or when the task is left.
TOpeningResult OpeningResult(const TExercise& exercise);

// True when `a` is a better result than `b`: a better outcome, or as good with fewer checks.
bool IsBetter(const TOpeningResult& a, const TOpeningResult& b);

// What the learner has achieved in one task over all openings.
struct TTaskRecord {
    int TimesSolved = 0;
    std::optional<TOpeningResult> Best;  // empty until the task's first opening ends
    // Variants solved, each variant number once: a variant is another exercise, so it
    // neither counts as the course's task nor competes for its best result. A record from an
    // earlier version, which counted solves, keeps its count.
    int VariantTimesSolved = 0;
    std::vector<int> SolvedVariants = {};  // ascending; of this version's solves

    void Add(const TOpeningResult& result);
    // The opening of variant `variant`; solving one solved before counts nothing.
    void AddVariant(const TOpeningResult& result, int variant);
    bool operator==(const TTaskRecord&) const = default;
};

}  // namespace drill
