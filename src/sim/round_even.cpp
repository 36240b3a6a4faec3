// Real to 16-bit integer, halves to even, independent of the floating-point rounding mode.
#include "sim/round_even.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tavscr {

std::int16_t round_even(double value)
{
    using Limits = std::numeric_limits<std::int16_t>;
    if (std::isnan(value)) {
        return 0;
    }
    // Clamping first keeps the cast defined and makes value - floor exact.
    const double clamped = std::clamp(value, double{Limits::min()}, double{Limits::max()});
    const double lower = std::floor(clamped);
    const double fraction = clamped - lower;
    double rounded = lower;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(lower, 2.0) != 0.0)) {
        rounded = lower + 1.0;
    }
    return static_cast<std::int16_t>(rounded);
}

}  // namespace tavscr
