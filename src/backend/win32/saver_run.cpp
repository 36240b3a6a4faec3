// The saver's windows on Windows, following the monitors, as the shared order of start calls on them.
#include "backend/win32/saver_run.h"

#include <algorithm>

namespace tavscr {

SaverRun::SaverRun(HINSTANCE instance, const Settings& settings, RandomSource& random, CursorCount& cursor)
    : instance(instance), saver(settings, random, display_frame_ms(), &cursor), run_window(instance, saver, *this)
{
    SaverWindow::register_class(instance);
    for (const Monitor& monitor : monitors())
        add_window(monitor);
}

SaverWindow& SaverRun::add_window(const Monitor& monitor)
{
    const OutputId output = next_output++;
    auto& added = windows.emplace_back(
        OnMonitor{monitor.handle, std::make_unique<SaverWindow>(instance, monitor.rectangle, saver, output, *this)});
    saver.output_added(output, added.window->surface());
    return *added.window;
}

void SaverRun::start_timer()
{
    run_window.restart_timer();
}

void SaverRun::reset_cur_n()
{
    saver.reset_cur_n();
}

void SaverRun::init_creatures()
{
    saver.init_creatures();
}

void SaverRun::show()
{
    shown = true;
    follow_monitors();  // they may have changed while the dialog was open
    for (const OnMonitor& on : windows)
        on.window->show();
    windows.front().window->take_focus();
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

void SaverRun::frame_drawn()
{
    for (const OnMonitor& on : windows)
        on.window->surface().send_points();
}

void SaverRun::displays_changed()
{
    // Every window hears of the change, from inside its own messages: the windows follow once, later.
    run_window.post_follow_up();
}

void SaverRun::follow_up()
{
    follow_monitors();
}

void SaverRun::follow_monitors()
{
    // Not under the dialog, which holds the worlds: the saver follows as it shows.
    if (!shown || saver.ended())
        return;
    const std::vector<Monitor> now = monitors();
    std::vector<HMONITOR> covered;
    const auto removed = std::erase_if(windows, [&](const OnMonitor& on) {
        const bool there = std::ranges::find(now, on.monitor, &Monitor::handle) != now.end();
        if (!there || std::ranges::find(covered, on.monitor) != covered.end()) {
            saver.output_removed(on.window->output());
            return true;
        }
        covered.push_back(on.monitor);
        return false;
    });
    bool added = false;
    for (const Monitor& monitor : now) {
        const auto kept = std::ranges::find(windows, monitor.handle, &OnMonitor::monitor);
        if (kept == windows.end()) {
            add_window(monitor).show();
            added = true;
            continue;
        }
        RECT shown_at{};
        GetWindowRect(kept->window->handle(), &shown_at);
        if (!EqualRect(&shown_at, &monitor.rectangle))
            MoveWindow(kept->window->handle(), monitor.rectangle.left, monitor.rectangle.top,
                       monitor.rectangle.right - monitor.rectangle.left,
                       monitor.rectangle.bottom - monitor.rectangle.top, TRUE);
    }
    // The primary monitor's window first again, and it keeps the keys.
    std::ranges::stable_partition(windows, [&](const OnMonitor& on) { return on.monitor == now.front().handle; });
    if (removed || added)
        windows.front().window->take_focus();
}

void SaverRun::saver_ended()
{
    run_window.end_run();
}

}  // namespace tavscr
