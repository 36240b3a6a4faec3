// How many ticks of a timer fall due at a wake-up, when a wake-up may run several of them.
#pragma once

#include <cstdint>

namespace tavscr {

// How a timer of tick_ms wakes when what it draws shows only at the next of the screen's frames:
// at most once per frame, each wake-up allowed twice the ticks that fall due in one period.
struct WakeUps {
    int period_ms;
    int max_burst;
};
WakeUps plan_wake_ups(int tick_ms, int frame_ms);  // both at least 1

// A screen's frame in milliseconds from its refresh rate; 16 when it reports none.
int frame_ms_at(double refresh_hz);

class TickSchedule {
public:
    // A tick every interval_ms (at least 1) from the start; one wake-up runs at most max_burst.
    TickSchedule(int interval_ms, int max_burst);

    // The ticks to run now, elapsed_ms after the start. A timer held up for longer than a burst
    // drops the ticks beyond it, as a plain timer does, rather than racing to catch up.
    int due(std::int64_t elapsed_ms);

private:
    std::int64_t interval_ms;
    std::int64_t max_burst;
    std::int64_t counted = 0;  // ticks run or dropped so far
};

}  // namespace tavscr
