// Ticks due at a wake-up.
#include "sim/tick_schedule.h"

#include <algorithm>

namespace tavscr {

// Counts the whole intervals elapsed and hands out those not yet counted, at most max_burst per
// call.
TickSchedule::TickSchedule(int interval_ms, int max_burst)
    : interval_ms(std::max(1, interval_ms)), max_burst(std::max(1, max_burst))
{
}

int TickSchedule::due(std::int64_t elapsed_ms)
{
    // Interval 10, elapsed 57, counted 2: 3 are owed; a max_burst of 2 drops one, as counted
    // becomes 5.
    const std::int64_t owed = std::max<std::int64_t>(0, elapsed_ms / interval_ms - counted);
    counted += owed;
    return static_cast<int>(std::min(owed, max_burst));
}

}  // namespace tavscr
