/*
 * Shortens an ascending list of task numbers for messages, run by run.
 */
#include "engine/class_set/task_numbers_text.h"

namespace drill {

std::string TaskNumbersText(const std::vector<int>& ascending) {
    std::string text;
    for (std::size_t from = 0; from < ascending.size();) {
        // Finds the last index of the run that starts at from: 1, 2, 3, 5, 6, 8 splits into three
        // runs and gives "1–3, 5, 6, 8".
        std::size_t to = from;
        while (to + 1 < ascending.size() && ascending[to + 1] == ascending[to] + 1) ++to;
        if (!text.empty()) text += ", ";
        text += std::to_string(ascending[from]);
        // Two neighbours read better as "5, 6" than as "5–6".
        if (to == from + 1) text += ", " + std::to_string(ascending[to]);
        if (to > from + 1) text += "–" + std::to_string(ascending[to]);
        from = to + 1;
    }
    return text;
}

}  // namespace drill
