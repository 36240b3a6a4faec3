// Real to 16-bit integer, halves to even, independent of the floating-point rounding mode.
#include "core/numbers/round_even.h"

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
    // Clamping first keeps the conversions defined and makes value - lower exact. Integer steps in
    // place of floor and fmod, and no branch on the fraction, which is random: this runs a few
    // hundred times a tick.
    const double clamped = std::clamp(value, double{Limits::min()}, double{Limits::max()});
    const int truncated = static_cast<int>(clamped);
    const int lower = truncated - int{clamped < truncated};
    const double fraction = clamped - lower;
    const int rounded = lower + int{(fraction > 0.5) | ((fraction == 0.5) & (lower % 2 != 0))};
    return static_cast<std::int16_t>(rounded);
}

}  // namespace tavscr
