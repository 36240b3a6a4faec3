// The saver's run on Windows, in the order the Linux start-up takes once its settings are read.
#include "win32/saver/saver_run.h"

#include "win32/saver/monitors.h"

namespace tavscr {

SaverRun::SaverRun(HINSTANCE instance, const Settings& settings, RandomSource& random, CursorCount& cursor)
    : cursor(cursor), ticks(settings, random)
{
    SaverWindow::register_class(instance);
    for (const RECT& monitor : monitor_rectangles())
        windows.push_back(std::make_unique<SaverWindow>(instance, monitor, *this));
}

int SaverRun::run()
{
    ticks.start(windows.front()->handle());
    ticks.start_worlds(windows);
    hide_pointer(cursor);
    for (auto& window : windows)
        window->show();

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

void SaverRun::wake_up()
{
    ticks.wake_up(windows);
}

void SaverRun::resized(SaverWindow& window)
{
    ticks.follow_size(window);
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

void SaverRun::window_destroyed()
{
    end_saver();
}

void SaverRun::end_saver()
{
    if (ended)
        return;
    ended = true;
    ticks.stop();
    restore_pointer(cursor);
    PostQuitMessage(0);
}

}  // namespace tavscr
