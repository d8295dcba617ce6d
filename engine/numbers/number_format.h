#pragma once

#include <string>

namespace drill {

// How numbers are written for the learner. Handed to every operation that writes one, so that
// a change of the regional settings reaches the next text written and none written before.
struct TNumberFormat {
    // The regional settings' decimal separator. A string, because some locales write it with
    // more than one byte (Arabic "٫").
    std::string DecimalSeparator = ".";
};

}  // namespace drill
