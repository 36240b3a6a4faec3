// Ticks due at a wake-up.
#include "core/sim/tick_schedule.h"

#include <algorithm>
#include <cmath>

namespace tavscr {

// Pairs the timer with the screen's frames, then turns elapsed time into the ticks each wake-up
// should run.
WakeUps plan_wake_ups(int tick_ms, int frame_ms)
{
    const int period = std::max(tick_ms, frame_ms);
    // Rounded up: a 5 ms tick in a 16 ms period gives 3 + 1 = 4, so a burst of 8.
    const int ticks_per_wake_up = period / tick_ms + (period % tick_ms != 0);
    return {period, 2 * ticks_per_wake_up};
}

int frame_ms_at(double refresh_hz)
{
    return refresh_hz >= 1 ? std::max(1, static_cast<int>(std::lround(1000.0 / refresh_hz))) : 16;
}

TickSchedule::TickSchedule(int interval_ms, int max_burst)
    : interval_ms(std::max(1, interval_ms)), max_burst(std::max(1, max_burst))
{
}

int TickSchedule::due(std::int64_t elapsed_ms)
{
    const std::int64_t owed = std::max<std::int64_t>(0, elapsed_ms / interval_ms - counted);
    // Counts the whole debt, including ticks the cap drops, so they don't come due again.
    counted += owed;
    return static_cast<int>(std::min(owed, max_burst));
}

}  // namespace tavscr
