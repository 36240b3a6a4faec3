// The saver session: the loop every front end shares, written once.
#include "core/session/saver_session.h"

#include <algorithm>

#include "core/sim/animation_tick.h"
#include "core/sim/creatures.h"

namespace tavscr {

// Keeps a world per output and drives them all from one timer until one shared end. start_timer
// fixes the wake-up plan, woke_at turns elapsed time into whole ticks, and next_wake_up gives the
// following deadline. The events that end the saver all go through end(), which drops the
// schedule, so later wake-ups run no ticks.
SaverSession::SaverSession(Settings settings, RandomSource& random, int frame_ms, CursorCount* cursor)
    : current(settings), random(random), frame_ms(std::max(1, frame_ms)), cursor(cursor)
{
}

std::vector<World*> SaverSession::worlds()
{
    std::vector<World*> each;
    for (const Output& output : outputs)
        each.push_back(output.world.get());
    return each;
}

void SaverSession::max_n_changed()
{
    for (Output& output : outputs)
        output.world->cur_n = std::min(output.world->cur_n, current.max_n);
}

SaverSession::Output* SaverSession::find(OutputId id)
{
    const auto found = std::ranges::find(outputs, id, &Output::id);
    return found != outputs.end() ? &*found : nullptr;
}

void SaverSession::output_added(OutputId id, Surface& surface)
{
    Output& output = outputs.emplace_back(Output{id, &surface, std::make_unique<World>()});
    // Before init_creatures has run the world is left alone, as that step places creatures in
    // every output known by then; a later output must do it here.
    if (creatures_placed) {
        output.world->cur_n = 1;
        tavscr::init_creatures(*output.world, current, surface, random);
    }
}

void SaverSession::output_resized(OutputId id)
{
    if (Output* output = find(id))
        bring_inside(*output->world, *output->surface, random);
}

void SaverSession::output_removed(OutputId id)
{
    std::erase_if(outputs, [id](const Output& output) { return output.id == id; });
}

void SaverSession::reset_cur_n()
{
    for (Output& output : outputs)
        output.world->cur_n = 1;
}

void SaverSession::init_creatures()
{
    for (Output& output : outputs)
        tavscr::init_creatures(*output.world, current, *output.surface, random);
    creatures_placed = true;
}

void SaverSession::start_timer(std::int64_t now_ms)
{
    schedule.reset();
    // The check on has_ended keeps a late call from reviving the timer after the end.
    if (has_ended || current.timer_int <= 0)
        return;
    const WakeUps plan = plan_wake_ups(current.timer_int, frame_ms);
    schedule.emplace(current.timer_int, plan.max_burst);
    period_ms = plan.period_ms;
    started_ms = now_ms;
    last_wake_ms = now_ms;
}

int SaverSession::woke_at(std::int64_t now_ms)
{
    if (!schedule)
        return 0;
    // A time earlier than the last wake-up never moves the next deadline back.
    last_wake_ms = std::max(last_wake_ms, now_ms);
    const int due = schedule->due(now_ms - started_ms);
    // Ticks interleave: every output gets its first before one gets a second, all drawing on the
    // same random source.
    for (int left = due; left > 0; --left)
        for (Output& output : outputs)
            animation_tick(*output.world, current, *output.surface, random);
    return due;
}

std::optional<int> SaverSession::wake_period_ms() const
{
    if (!schedule)
        return std::nullopt;
    return period_ms;
}

std::optional<std::int64_t> SaverSession::next_wake_up() const
{
    if (!schedule)
        return std::nullopt;
    // Deadlines stay on a grid from the start, so late wake-ups add no drift: started at 1000 with
    // period 16, a wake at 1035 gives 1000 + 16 * 3 = 1048.
    return started_ms + period_ms * ((last_wake_ms - started_ms) / period_ms + 1);
}

bool SaverSession::key()
{
    return end();
}

void SaverSession::button_pressed(OutputId id)
{
    if (Output* output = find(id))
        output->button_down = true;
}

bool SaverSession::button_released(OutputId id)
{
    const Output* output = find(id);
    // A release whose press went to another output, or came before this one was added, ends
    // nothing.
    return output && output->button_down && end();
}

bool SaverSession::wheel()
{
    return end();
}

bool SaverSession::moved(double x, double y)
{
    return mouse_rule.ends_saver(x, y) && end();
}

bool SaverSession::window_lost()
{
    return end();
}

bool SaverSession::end()
{
    if (has_ended)
        return false;
    has_ended = true;
    schedule.reset();
    if (cursor)
        restore_pointer(*cursor);
    return true;
}

}  // namespace tavscr
