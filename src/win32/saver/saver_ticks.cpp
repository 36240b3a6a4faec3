// The tick schedule on Windows' timer, whose ticks come only about every 15.6 ms.
#include "win32/saver/saver_ticks.h"

#include "sim/animation_tick.h"
#include "sim/creatures.h"

namespace tavscr {

namespace {

// Drives the worlds of a set of windows from one Windows timer. start sets the wake-up period and
// a tick schedule from the interval and the display's frame; wake_up then runs the ticks due since
// that start and sends each window's points. An engaged schedule marks the timer as running.
constexpr UINT_PTR timer1 = 1;

}  // namespace

int display_frame_ms()
{
    HDC screen = GetDC(nullptr);
    const int hz = screen ? GetDeviceCaps(screen, VREFRESH) : 0;
    if (screen)
        ReleaseDC(nullptr, screen);
    return frame_ms_at(hz > 1 ? hz : 0);  // 0 and 1 stand for the hardware's default
}

SaverTicks::SaverTicks(const Settings& settings, RandomSource& random) : settings(settings), random(random) {}

void SaverTicks::start(HWND window)
{
    // Stopping comes first so that KillTimer still gets the old timer_window, and so that an
    // interval of 0 or less leaves no timer behind.
    stop();
    if (settings.timer_int <= 0)
        return;
    const WakeUps plan = plan_wake_ups(settings.timer_int, display_frame_ms());
    schedule.emplace(settings.timer_int, plan.max_burst);
    started = std::chrono::steady_clock::now();
    timer_window = window;
    SetTimer(timer_window, timer1, static_cast<UINT>(plan.period_ms), nullptr);
}

void SaverTicks::stop()
{
    if (schedule)
        KillTimer(timer_window, timer1);
    schedule.reset();
}

void SaverTicks::reset_cur_n(Windows& windows)
{
    for (auto& window : windows)
        window->world().cur_n = 1;
}

void SaverTicks::init_creatures(Windows& windows)
{
    for (auto& window : windows)
        tavscr::init_creatures(window->world(), settings, window->surface(), random);
}

void SaverTicks::wake_up(Windows& windows)
{
    // KillTimer leaves a WM_TIMER that is already queued, so a wake-up can still arrive after
    // stop.
    if (!schedule)
        return;
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - started);
    // Windows advance in step, one tick each per round, and draw from the shared random in window
    // order.
    for (int left = schedule->due(elapsed.count()); left > 0; --left)
        for (auto& window : windows)
            animation_tick(window->world(), settings, window->surface(), random);
    for (auto& window : windows)
        window->surface().send_points();
}

void SaverTicks::follow_size(SaverWindow& window)
{
    window.surface().resize();
    bring_inside(window.world(), window.surface(), random);
}

}  // namespace tavscr
