// The saver's state and rules for every front end: the worlds per output, their ticks, the end.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/saver_rules/mouse_move_rule.h"
#include "core/saver_rules/pointer_count.h"
#include "core/settings/settings.h"
#include "core/sim/random_source.h"
#include "core/sim/surface.h"
#include "core/sim/tick_schedule.h"
#include "core/sim/world.h"

namespace tavscr {

using OutputId = int;  // the front end's name for a monitor or a host's window

// A front end feeds the session its events and a Surface per output, and asks it when to wake
// next; the session never blocks and reads no clock: every time comes in as milliseconds of the
// front end's steady clock. Each input event returns true when it ends the saver, which happens
// once: the events after the end change nothing and return false.
class SaverSession {
public:
    // frame_ms: the screen's frame, which sets how often the timer wakes. cursor: the pointer's
    // count, given back at the end; none where the saver never hid the pointer.
    SaverSession(Settings settings, RandomSource& random, int frame_ms, CursorCount* cursor);

    Settings& settings() { return current; }  // what the timer and the ticks read, as they run
    std::vector<World*> worlds();
    // The dialog gave max_n a new value: no world keeps more creatures than that.
    void max_n_changed();

    // A new output gets its world; once the first creatures are placed, also its own first creature.
    void output_added(OutputId id, Surface& surface);
    // Its surface has its new size already: creatures it left outside come back in.
    void output_resized(OutputId id);
    void output_removed(OutputId id);

    // The steps of the start: each world back to one creature, then the first creatures placed.
    void reset_cur_n();
    void init_creatures();

    // The timer starts afresh at timer_int, now; no interval (0 or less) runs none.
    void start_timer(std::int64_t now_ms);
    // Runs the ticks due in every world and returns how many ran per world; the front end then
    // sends what was drawn.
    int woke_at(std::int64_t now_ms);
    // How often a timer of the platform's wakes, and the next wake-up after the last one; none
    // while no timer runs, as after the end.
    std::optional<int> wake_period_ms() const;
    std::optional<std::int64_t> next_wake_up() const;

    bool key();
    void button_pressed(OutputId id);
    bool button_released(OutputId id);  // a click is a release after a press on the same output
    bool wheel();
    bool moved(double x, double y);  // twips from the top left of the desktop, all outputs together
    // The saver's window was closed, destroyed or hidden by others, or another program took the input.
    bool window_lost();
    bool ended() const { return has_ended; }

private:
    struct Output {
        OutputId id;
        Surface* surface;
        std::unique_ptr<World> world;
        bool button_down = false;
    };

    Output* find(OutputId id);
    bool end();

    Settings current;
    RandomSource& random;
    int frame_ms;
    CursorCount* cursor;
    std::vector<Output> outputs;  // in the order they came, which is the order of the ticks
    MouseMoveRule mouse_rule;
    std::optional<TickSchedule> schedule;
    int period_ms = 0;
    std::int64_t started_ms = 0;
    std::int64_t last_wake_ms = 0;
    bool creatures_placed = false;
    bool has_ended = false;
};

}  // namespace tavscr
