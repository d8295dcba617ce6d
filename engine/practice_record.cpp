#include "engine/practice_record.h"

#include <algorithm>

namespace drill {

TOpeningResult OpeningResult(const TExercise& exercise) {
    const int checks = exercise.Checks;
    if (!exercise.Solved()) return {TOutcome::NotSolved, checks};
    if (exercise.HelpUsed) return {TOutcome::SolvedWithHelp, checks};
    return {checks == 1 ? TOutcome::SolvedAtFirstCheck : TOutcome::SolvedAfterChecks, checks};
}

bool IsBetter(const TOpeningResult& a, const TOpeningResult& b) {
    if (a.Outcome != b.Outcome) return a.Outcome < b.Outcome;
    return a.Outcome == TOutcome::SolvedAfterChecks && a.Checks < b.Checks;
}

void TTaskRecord::Add(const TOpeningResult& result) {
    if (result.Outcome != TOutcome::NotSolved) ++TimesSolved;
    if (!Best || IsBetter(result, *Best)) Best = result;
}

void TTaskRecord::AddVariant(const TOpeningResult& result, int variant) {
    if (result.Outcome == TOutcome::NotSolved) return;
    const auto at = std::lower_bound(SolvedVariants.begin(), SolvedVariants.end(), variant);
    if (at != SolvedVariants.end() && *at == variant) return;
    SolvedVariants.insert(at, variant);
    ++VariantTimesSolved;
}

}  // namespace drill
