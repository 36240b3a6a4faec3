// The saver on every monitor: its windows over them as they come and go, the session they feed.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "backend/win32/monitors.h"
#include "backend/win32/run_window.h"
#include "backend/win32/saver_window.h"
#include "core/saver_rules/pointer_count.h"
#include "core/session/saver_session.h"
#include "core/settings/settings.h"
#include "core/sim/random_source.h"

namespace tavscr {

class SaverRun final : public SaverWindowEvents, public RunEvents {
public:
    SaverRun(HINSTANCE instance, const Settings& settings, RandomSource& random, CursorCount& cursor);

    SaverSession& session() { return saver; }

    // The steps of the saver's start, in the order it takes them.
    void start_timer();  // at timer_int, again whenever that changes
    void reset_cur_n();
    void init_creatures();
    void show();
    int run_messages();  // until the session ends; the exit code

    void saver_ended() override;
    void displays_changed() override;
    void frame_drawn() override;
    void follow_up() override;

private:
    struct OnMonitor {
        HMONITOR monitor;
        std::unique_ptr<SaverWindow> window;
    };

    SaverWindow& add_window(const Monitor& monitor);
    void follow_monitors();

    HINSTANCE instance;
    SaverSession saver;
    RunWindow run_window;
    std::vector<OnMonitor> windows;  // the primary monitor's first
    OutputId next_output = 0;
    bool shown = false;
};

}  // namespace tavscr
