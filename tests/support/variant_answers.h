#pragma once

// A few variants of each task with what they give and what solves them, for the engine tests
// and any other test that wants the variants' numbers, on every build alike. The results were
// checked against a calculator, not only against the program.
#include <string>
#include <vector>

namespace drill::test {

struct TVariantAnswer {
    int Task;
    int Variant;
    std::vector<std::string> Given;    // the value rows' captions, top to bottom
    std::vector<std::string> Results;  // top to bottom, under Czech regional settings
};

inline const std::vector<TVariantAnswer> kVariantAnswers = {
    {1, 1, {"0,85", "7"}, {"0,9771 [1]"}},
    {1, 2, {"0,95", "8"}, {"0,993609 [1]"}},
    {1, 4711, {"0,9", "11"}, {"0,990467 [1]"}},
    {1, 9999, {"0,9", "18"}, {"0,994164 [1]"}},
    {2, 1, {"2000 hodin", "190", "5 · 10⁻⁸ [1/h]", "80", "2 · 10⁻⁸ [1/h]"}, {"0,9780 [1]"}},
    {2, 2, {"500 hodin", "110", "10⁻⁵ [1/h]", "40", "2 · 10⁻⁷ [1/h]"}, {"0,5746 [1]"}},
    {2, 4711, {"5000 hodin", "180", "10⁻⁷ [1/h]", "100", "2 · 10⁻⁸ [1/h]"}, {"0,9048 [1]"}},
    {2, 9999, {"1000 hodin", "50", "10⁻⁵ [1/h]", "10", "2 · 10⁻⁷ [1/h]"}, {"0,6053 [1]"}},
    {3, 1, {"0,0001104 [1/h]"}, {"0,0003001 [1/h]"}},
    {3, 2, {"0,000002943 [1/h]"}, {"0,000008000 [1/h]"}},
    {3, 4711, {"0,00001104 [1/h]"}, {"0,00003001 [1/h]"}},
    {3, 9999, {"0,0007358 [1/h]"}, {"0,002000 [1/h]"}},
    {4, 1, {"10 000 hodin", "82 %"}, {"0,0001 [1/hodina]", "1985 [hodin]"}},
    {4, 2, {"20 000 hodin", "80 %"}, {"0,00005 [1/hodina]", "4463 [hodin]"}},
    {4, 4711, {"100 000 hodin", "97 %"}, {"0,00001 [1/hodina]", "3046 [hodin]"}},
    {4, 9999, {"50 000 hodin", "97 %"}, {"0,00002 [1/hodina]", "1523 [hodin]"}},
    {5, 1, {"500 hodin", "0,75"}, {"0,0005754 [1/hodina]", "1738 [hodin]"}},
    {5, 2, {"200 hodin", "0,95"}, {"0,0002565 [1/hodina]", "3899 [hodin]"}},
    {5, 4711, {"500 hodin", "0,9"}, {"0,0002107 [1/hodina]", "4746 [hodin]"}},
    {5, 9999, {"100 hodin", "0,75"}, {"0,002877 [1/hodina]", "347,6 [hodin]"}},
    {6,
     1,
     {"0,0002 [1/h]", "500 [h]"},
     {"0,9048 [1]", "0,0001810 [1/hodina]", "5000  [hodin]"}},
    {6,
     2,
     {"0,001 [1/h]", "1000 [h]"},
     {"0,3679 [1]", "0,0003679 [1/hodina]", "1000  [hodin]"}},
    {6,
     4711,
     {"0,000025 [1/h]", "500 [h]"},
     {"0,9876 [1]", "0,00002469 [1/hodina]", "40000  [hodin]"}},
    {6,
     9999,
     {"0,0025 [1/h]", "500 [h]"},
     {"0,2865 [1]", "0,0007163 [1/hodina]", "400  [hodin]"}},
};

}  // namespace drill::test
