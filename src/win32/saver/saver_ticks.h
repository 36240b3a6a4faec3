// Timer1 on Windows: a timer that wakes once per frame and runs the ticks due in every window's world.
#pragma once

#include <windows.h>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "settings/settings.h"
#include "sim/random_source.h"
#include "sim/tick_schedule.h"
#include "win32/saver/saver_window.h"

namespace tavscr {

// The primary display's frame in milliseconds, from its refresh rate.
int display_frame_ms();

class SaverTicks {
public:
    using Windows = std::vector<std::unique_ptr<SaverWindow>>;

    SaverTicks(const Settings& settings, RandomSource& random);

    // The timer goes to timer_window, started afresh at timer_int; no interval (0 or less) runs none.
    void start(HWND timer_window);
    void stop();

    // Each world's first creatures, as start-up makes them before the window shows.
    void reset_cur_n(Windows& windows);
    void init_creatures(Windows& windows);
    void wake_up(Windows& windows);
    // A window whose client area changed: creatures it left outside come back in.
    void follow_size(SaverWindow& window);

private:
    const Settings& settings;
    RandomSource& random;
    HWND timer_window = nullptr;
    std::optional<TickSchedule> schedule;
    std::chrono::steady_clock::time_point started;
};

}  // namespace tavscr
