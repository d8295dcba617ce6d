#pragma once

// What solves each of the six tasks and what it then shows, for the engine tests and the window
// tests alike.
#include <string>
#include <vector>

namespace drill::test {

struct TTaskAnswer {
    int Task;
    std::vector<int> RightBoxes;       // in check order
    std::vector<std::string> Results;  // top to bottom, under Czech regional settings
};

inline const std::vector<TTaskAnswer> kTaskAnswers = {
    {1, {5, 8, 19}, {"0,9895 [1]"}},
    {2, {2, 7, 11, 26, 34, 20, 23}, {"0,9608 [1]"}},
    {3, {5, 18, 25, 26}, {"0,000494 [1/h]"}},
    {4, {3, 7, 19, 23}, {"0,00000400 [1/hodina]", "10205,50 [hodin]"}},
    {5, {4, 6, 19, 22}, {"0,000446 [1/hodina]", "2240,7101 [hodin]"}},
    {6, {1, 10, 17, 21, 27}, {"0,882497 [1]", "0,000221 [1/hodina]", "4000,00000  [hodin]"}},
};

}  // namespace drill::test
