// What the clients that price a frame draw: one pixel near the top left corner per tick, lit and
// put out in turn, on the saver's plan of wake-ups (once per display frame, the ticks that fell due).
#pragma once

#include <chrono>
#include <cstdint>

#include "core/sim/color.h"
#include "core/sim/surface.h"
#include "core/sim/tick_schedule.h"

inline std::int64_t now_ms()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

class OnePointTicks {
public:
    OnePointTicks(int interval_ms, int frame_ms)
        : plan(tavscr::plan_wake_ups(interval_ms, frame_ms)), schedule(interval_ms, plan.max_burst)
    {
    }

    std::int64_t next_wake_up_ms() const { return next_wake_up; }
    bool due() const { return now_ms() >= next_wake_up; }

    void draw(tavscr::Surface& surface)
    {
        next_wake_up += plan.period_ms;
        for (int due = schedule.due(now_ms() - start); due > 0; --due, ++ticks) {
            const bool lit = ticks % 128 < 64;
            surface.set_point(static_cast<double>(ticks % 64), 0,
                              lit ? tavscr::make_color(0, 255, 0) : tavscr::make_color(0, 0, 0));
        }
    }

private:
    tavscr::WakeUps plan;
    tavscr::TickSchedule schedule;
    std::int64_t start = now_ms();
    std::int64_t next_wake_up = start;
    std::uint64_t ticks = 0;
};
