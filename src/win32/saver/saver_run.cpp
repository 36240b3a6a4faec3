// The saver's windows, timer and input on Windows, as the shared order of start calls on them.
#include "win32/saver/saver_run.h"

#include "win32/saver/monitors.h"

namespace tavscr {

// Makes one window per monitor and drives them all from a single timer placed on the first, so at
// least one monitor is needed. The windows report input, wake-ups, size changes and destruction
// back to this object, which forwards the ticks to ticks and turns a key, a click, enough mouse
// movement or a lost window into end_saver. That posts the quit message on which run_messages
// returns.
SaverRun::SaverRun(HINSTANCE instance, const Settings& settings, RandomSource& random, CursorCount& cursor)
    : cursor(cursor), ticks(settings, random)
{
    SaverWindow::register_class(instance);
    for (const RECT& monitor : monitor_rectangles())
        windows.push_back(std::make_unique<SaverWindow>(instance, monitor, *this));
}

void SaverRun::start_timer()
{
    ticks.start(windows.front()->handle());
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
    ticks.reset_cur_n(windows);
}

void SaverRun::init_creatures()
{
    ticks.init_creatures(windows);
}

void SaverRun::show()
{
    for (auto& window : windows)
        window->show();
    windows.front()->take_focus();
}

int SaverRun::run_messages()
{
    MSG message;
    // Comparing with 0 also leaves the loop on GetMessageW's -1 for an error.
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
    // More than one event can ask for the end, so the pointer is restored just once.
    if (ended)
        return;
    ended = true;
    ticks.stop();
    restore_pointer(cursor);
    PostQuitMessage(0);
}

}  // namespace tavscr
