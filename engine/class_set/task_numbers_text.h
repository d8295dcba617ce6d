#pragma once

#include <string>
#include <vector>

namespace drill {

// The task numbers a class set may name, as a message lists them: "1–8, 12". A run of three or
// more is written as its ends, so that a long catalogue stays a short line. `ascending` holds
// no repeats.
std::string TaskNumbersText(const std::vector<int>& ascending);

}  // namespace drill
