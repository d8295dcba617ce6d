#pragma once

// A few variants of each task with what they give and what solves them, for the engine tests
// and any other test that wants the variants' numbers, on every build alike. The numbers and
// the results were recomputed independently with python3, not taken from the program: the
// pools from the tasks' ranges, each variant's set by the permutation of exercises/variants.cpp,
// the results from the tasks' formulas in 60-digit decimals, written as a variant writes them.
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
    {1, 1, {"0,9", "17"}, {"0,993821 [1]"}},
    {1, 2, {"0,81", "20"}, {"0,9895 [1]"}},
    {1, 4711, {"0,87", "21"}, {"0,993390 [1]"}},
    {1, 9999, {"0,86", "19"}, {"0,992093 [1]"}},
    {2, 1, {"500 hodin", "180", "10⁻⁶ [1/h]", "140", "5 · 10⁻⁷ [1/h]"}, {"0,8825 [1]"}},
    {2, 2, {"100 hodin", "100", "5 · 10⁻⁸ [1/h]", "40", "2 · 10⁻⁶ [1/h]"}, {"0,991536 [1]"}},
    {2, 4711, {"500 hodin", "80", "2 · 10⁻⁸ [1/h]", "90", "2 · 10⁻⁶ [1/h]"}, {"0,9132 [1]"}},
    {2, 9999, {"500 hodin", "100", "5 · 10⁻⁶ [1/h]", "40", "5 · 10⁻⁸ [1/h]"}, {"0,7780 [1]"}},
    {3, 1, {"0,0002244 [1/h]"}, {"0,0006100 [1/h]"}},
    {3, 2, {"0,001159 [1/h]"}, {"0,003150 [1/h]"}},
    {3, 4711, {"0,00003532 [1/h]"}, {"0,00009601 [1/h]"}},
    {3, 9999, {"0,0001343 [1/h]"}, {"0,0003651 [1/h]"}},
    {4, 1, {"100 000 hodin", "87 %"}, {"0,00001 [1/hodina]", "13926 [hodin]"}},
    {4, 2, {"15 000 hodin", "87 %"}, {"0,00006667 [1/hodina]", "2089 [hodin]"}},
    {4, 4711, {"500 000 hodin", "96 %"}, {"0,000002 [1/hodina]", "20411 [hodin]"}},
    {4, 9999, {"20 000 hodin", "89 %"}, {"0,00005 [1/hodina]", "2331 [hodin]"}},
    {5, 1, {"2500 hodin", "0,85"}, {"0,00006501 [1/hodina]", "15383 [hodin]"}},
    {5, 2, {"400 hodin", "0,72"}, {"0,0008213 [1/hodina]", "1218 [hodin]"}},
    {5, 4711, {"500 hodin", "0,96"}, {"0,00008164 [1/hodina]", "12248 [hodin]"}},
    {5, 9999, {"200 hodin", "0,74"}, {"0,001506 [1/hodina]", "664,2 [hodin]"}},
    {6,
     1,
     {"0,00025 [1/h]", "150 [h]"},
     {"0,9632 [1]", "0,0002408 [1/hodina]", "4000  [hodin]"}},
    {6,
     2,
     {"0,00002 [1/h]", "4000 [h]"},
     {"0,9231 [1]", "0,00001846 [1/hodina]", "50000  [hodin]"}},
    {6,
     4711,
     {"0,0002 [1/h]", "2500 [h]"},
     {"0,6065 [1]", "0,0001213 [1/hodina]", "5000  [hodin]"}},
    {6,
     9999,
     {"0,00004 [1/h]", "300 [h]"},
     {"0,9881 [1]", "0,00003952 [1/hodina]", "25000  [hodin]"}},
};

}  // namespace drill::test
