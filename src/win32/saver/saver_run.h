// The saver on every monitor: its windows, their worlds, the shared timer, the input that ends it.
#pragma once

#include <windows.h>

#include <vector>

#include "saver_rules/mouse_move_rule.h"
#include "saver_rules/pointer_count.h"
#include "settings/settings.h"
#include "sim/random_source.h"
#include "sim/world.h"
#include "win32/saver/saver_input.h"
#include "win32/saver/saver_ticks.h"

namespace tavscr {

class SaverRun final : public SaverInput {
public:
    SaverRun(HINSTANCE instance, const Settings& settings, RandomSource& random, CursorCount& cursor);

    // The steps of the saver's start, in the order it takes them.
    void start_timer();  // at timer_int, again whenever that changes
    std::vector<World*> worlds();
    void reset_cur_n();
    void init_creatures();
    void show();
    int run_messages();  // until input ends the saver; the exit code

    void input_ends_saver() override;
    void mouse_moved(double x, double y) override;
    void wake_up() override;
    void resized(SaverWindow& window) override;
    void window_destroyed() override;

private:
    void end_saver();

    CursorCount& cursor;
    SaverTicks ticks;
    SaverTicks::Windows windows;  // the primary monitor's first
    MouseMoveRule mouse_rule;
    bool ended = false;
};

}  // namespace tavscr
