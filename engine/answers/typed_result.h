#pragma once

#include <optional>
#include <string>

#include "engine/answers/result_check.h"

namespace drill {

// One result as the learner types it in a task with new numbers: the program no longer
// computes it for them, only checks it.
struct TTypedResult {
    std::string Typed;                  // what the field holds, exactly as typed
    std::optional<std::string> Judged;  // what the last check of it read; none before one
    std::optional<TResultVerdict> Verdict;
    // Empty when accepted; else why not: the reader's message, the request for more digits,
    // the typical mistake's sentence or "Výsledek nesouhlasí."
    std::string Message;
    // The same in words for a screen reader.
    std::string SpokenMessage = {};
    // Checks of this opening that found it wrong; an unreadable field or too few digits is no
    // failure.
    int Failures = 0;
    // From the second failure on, while it is wrong: the step's formula with the numbers put
    // in, for the learner to work out.
    std::string HintTex;

    // The field no longer holds what its verdict speaks of. An empty field never judged is
    // not a change.
    bool ChangedSinceCheck() const { return Judged ? Typed != *Judged : !Typed.empty(); }
};

}  // namespace drill
