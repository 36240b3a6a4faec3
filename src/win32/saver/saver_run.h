// The saver on every monitor: its windows, their worlds, the shared timer, the input that ends it.
#pragma once

#include <windows.h>

#include "saver_rules/mouse_move_rule.h"
#include "saver_rules/pointer_count.h"
#include "settings/settings.h"
#include "sim/random_source.h"
#include "win32/saver/saver_input.h"
#include "win32/saver/saver_ticks.h"

namespace tavscr {

class SaverRun final : public SaverInput {
public:
    SaverRun(HINSTANCE instance, const Settings& settings, RandomSource& random, CursorCount& cursor);

    // Shows the saver until input ends it; returns the exit code.
    int run();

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
