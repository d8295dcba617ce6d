#include "engine/task_file_pool.h"

#include <cstddef>

namespace drill {

TGivenValues CourseValues(const TTaskFile& file) {
    TGivenValues values;
    for (const TGivenSpec& given : file.Given) values.push_back(given.Course);
    return values;
}

std::vector<TGivenValues> TaskFilePool(const TTaskFile& file) {
    const TGivenValues course = CourseValues(file);
    std::vector<TGivenValues> pool;
    std::vector<std::size_t> digits(file.Given.size(), 0);
    for (;;) {
        TGivenValues values;
        for (std::size_t i = 0; i < digits.size(); ++i)
            values.push_back(file.Given[i].Values[digits[i]]);
        if (values != course) pool.push_back(std::move(values));
        // The last digit runs fastest; past the first digit's end every combination was made.
        std::size_t i = digits.size();
        while (i-- > 0 && ++digits[i] == file.Given[i].Values.size()) digits[i] = 0;
        if (i == static_cast<std::size_t>(-1)) return pool;
    }
}

}  // namespace drill
