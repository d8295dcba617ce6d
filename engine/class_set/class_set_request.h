#pragma once

#include <string>
#include <vector>

namespace drill {

// What a teacher asks for: the chosen tasks of variants FirstVariant…LastVariant, as sheets
// for the class, as their answer key, or both.
struct TClassSetRequest {
    std::vector<int> Tasks{1, 2, 3, 4, 5, 6};  // in the order given, no repeats
    int FirstVariant = 1;
    int LastVariant = 30;
    std::string SheetsPath;  // empty: no sheets (UTF-8)
    std::string KeyPath;     // empty: no key; the same as SheetsPath: one file, the key after the sheets
};

}  // namespace drill
