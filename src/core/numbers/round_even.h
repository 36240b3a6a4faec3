// Real to 16-bit integer: nearest, halves to even, saturating at the ends of the range.
#pragma once

#include <cstdint>

namespace tavscr {

std::int16_t round_even(double value);

}  // namespace tavscr
