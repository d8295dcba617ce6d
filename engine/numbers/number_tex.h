#pragma once

#include <string>
#include <string_view>

#include "engine/numbers/number_format.h"

namespace drill {

// A number as FormatResult writes it for the learner ("0,0004", "-12.5", "1,5E18"), put into a
// formula's TeX: the decimal separator as TeX's decimal comma "{,}" or point, the blanks in
// front dropped, and a power of ten written out as "1{,}5 \cdot 10^{18}". Only what
// FormatResult writes is expected; a separator the composer has no glyph for (any but the
// point) becomes the comma. Reads no locale.
std::string NumberTex(std::string_view written, const TNumberFormat& format);

// A positive value as a factor times a power of ten, "4 \cdot 10^{-5}", the factor written by
// FormatResult at `pattern` in `format`; "10^{-5}" alone where the factor is 1.
std::string PowerOfTenTex(double value, std::string_view pattern, const TNumberFormat& format);

}  // namespace drill
