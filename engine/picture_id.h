#pragma once

#include <cstdint>

namespace drill {

// The symbol and formula pictures, numbered as the course material numbers them.
// The catalogue of what each one shows lives with the windows (ui/pictures); the
// exercises only name them.
enum class TPictureId : std::uint8_t {
    P01 = 1, P02, P03, P04, P05, P06, P07, P08, P09, P10,
    P11, P12, P13, P14, P15, P16, P17, P18, P19, P20,
    P21, P22, P23, P24, P25, P26, P27, P28, P29, P30,
    P31,
};

inline constexpr int kPictureCount = 31;

}  // namespace drill
