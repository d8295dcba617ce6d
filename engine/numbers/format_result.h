#pragma once

#include <string>
#include <string_view>

#include "engine/numbers/number_format.h"

namespace drill {

// Writes `value` as a "%w.pf" pattern asks, followed by `unit`: rounded half away from
// zero on its 18-significant-digit decimal form, `format`'s decimal separator, no thousands
// grouping, no minus sign on a value that rounds to zero, blanks in front up to w characters.
// From 1e18 on the value is written in general (exponent) notation instead.
std::string FormatResult(double value, std::string_view pattern, std::string_view unit,
                         const TNumberFormat& format);

}  // namespace drill
