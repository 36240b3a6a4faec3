// The saver's windows, timer and input on Windows, as the shared order of start calls on them.
#include "win32/saver/saver_run.h"

#include "sim/animation_tick.h"
#include "sim/creatures.h"
#include "win32/saver/monitors.h"

namespace tavscr {

namespace {

constexpr UINT_PTR timer1 = 1;

int frame_ms()
{
    HDC screen = GetDC(nullptr);
    const int hz = screen ? GetDeviceCaps(screen, VREFRESH) : 0;
    if (screen)
        ReleaseDC(nullptr, screen);
    return frame_ms_at(hz > 1 ? hz : 0);  // 0 and 1 stand for the hardware's default
}

}  // namespace

SaverRun::SaverRun(HINSTANCE instance, const Settings& settings, RandomSource& random, CursorCount& cursor)
    : settings(settings), random(random), cursor(cursor)
{
    SaverWindow::register_class(instance);
    for (const RECT& monitor : monitor_rectangles())
        windows.push_back(std::make_unique<SaverWindow>(instance, monitor, *this));
}

std::vector<World*> SaverRun::worlds()
{
    std::vector<World*> each;
    for (auto& window : windows)
        each.push_back(&window->world());
    return each;
}

void SaverRun::reset_cur_n()
{
    for (auto& window : windows)
        window->world().cur_n = 1;
}

void SaverRun::init_creatures()
{
    for (auto& window : windows)
        tavscr::init_creatures(window->world(), settings, window->surface(), random);
}

void SaverRun::show()
{
    for (auto& window : windows)
        window->show();
}

int SaverRun::run_messages()
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

void SaverRun::start_timer()
{
    // No interval means no ticks: the saver shows its background only.
    if (settings.timer_int <= 0) {
        KillTimer(windows.front()->handle(), timer1);
        schedule.reset();
        return;
    }
    const WakeUps plan = plan_wake_ups(settings.timer_int, frame_ms());
    schedule.emplace(settings.timer_int, plan.max_burst);
    started = std::chrono::steady_clock::now();
    SetTimer(windows.front()->handle(), timer1, static_cast<UINT>(plan.period_ms), nullptr);
}

void SaverRun::wake_up()
{
    if (!schedule || ended)
        return;
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - started);
    for (int left = schedule->due(elapsed.count()); left > 0; --left)
        for (auto& window : windows)
            animation_tick(window->world(), settings, window->surface(), random);
    for (auto& window : windows)
        window->surface().send_points();
}

void SaverRun::input_ends_saver()
{
    end_saver();
}

void SaverRun::mouse_moved(double x, double y)
{
    if (mouse_rule.ends_saver(x, y))
        end_saver();
}

void SaverRun::end_saver()
{
    if (ended)
        return;
    ended = true;
    KillTimer(windows.front()->handle(), timer1);
    restore_pointer(cursor);
    PostQuitMessage(0);
}

}  // namespace tavscr
