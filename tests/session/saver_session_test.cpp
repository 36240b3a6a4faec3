// The saver session driven by a null front end: event scripts in, the drawing and the end out.
#include "core/session/saver_session.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/sim/animation_tick.h"
#include "core/sim/creatures.h"
#include "sim/full_load_screen.h"
#include "sim/recording_surface.h"

namespace tavscr {
namespace {

using testing::full_load;
using testing::seeded_random;

// Feeds a SaverSession with input events, changes of outputs and settings, and clock readings,
// then checks whether it ends, when it wants to wake, how many ticks it runs and what reaches the
// recording surfaces. Times are passed in as plain numbers, so no test waits. A full start goes
// through reset_cur_n(), init_creatures() and start_timer(); after that woke_at() runs the ticks
// that are due.
constexpr double screen_width = 1920 * 15.0;  // twips
constexpr double screen_height = 1080 * 15.0;

class Count final : public CursorCount {
public:
    // Returns the count after the step, which the pointer loops go by: restoring from -1 passes
    // through -2, -1 and 0 and stops at 1.
    int show_cursor(bool show) override { return count += show ? 1 : -1; }
    int count = -1;  // as start-up leaves it
};

// The null front end: two outputs, 0 and 1, each a recording surface.
struct NullFrontEnd {
    explicit NullFrontEnd(Settings settings = full_load(1), int frame_ms = 16)
        : session(settings, random, frame_ms, &cursor)
    {
        // The order of these calls is the order of worlds(): the left world comes first, the right
        // one second.
        session.output_added(0, left);
        session.output_added(1, right);
    }

    // The session is handed this source and the cursor's address, so both are declared before it:
    // members are built in this order and destroyed in reverse.
    ClockMixedRandom random = seeded_random();
    Count cursor;
    test::RecordingSurface left{screen_width, screen_height};
    test::RecordingSurface right{screen_width, screen_height};
    SaverSession session;
};

enum class Kind { key, press, release, wheel, move, lost };

struct Event {
    Kind kind;
    OutputId output = 0;
    double x = 0;  // twips, for a movement
    double y = 0;
};

struct InputCase {
    std::string name;
    std::vector<Event> script;
    int ending = -1;  // the index of the event that ends the saver; -1 when none does
};

TEST(SaverSessionInput, EndsAtTheEventItsRulesSayAndOnlyOnce)
{
    // The expected number is an index into the script. For the pointer resting at (0,0), events 0
    // and 1 leave no origin, event 2 sets it to (45, 30), event 3 repeats it, and event 4 at x =
    // 60 is the first movement, hence 4.
    const std::vector<InputCase> cases = {
        {"a key", {{Kind::key}}, 0},
        {"a turn of the wheel", {{Kind::wheel}}, 0},
        {"the window lost", {{Kind::lost}}, 0},
        {"a press, then its release", {{Kind::press, 1}, {Kind::release, 1}}, 1},
        {"a release without a press", {{Kind::release, 1}}, -1},
        {"a press on one output, a release on the other", {{Kind::press, 0}, {Kind::release, 1}}, -1},
        {"the first movement only sets the origin", {{Kind::move, 0, 300, 400}, {Kind::move, 0, 300, 400}}, -1},
        {"a movement away from the origin", {{Kind::move, 0, 300, 400}, {Kind::move, 1, 300, 415}}, 1},
        {"a pointer resting at (0,0) is never taken as moved",
         {{Kind::move, 0, 0, 0}, {Kind::move, 0, 0, 0}, {Kind::move, 0, 45, 30}, {Kind::move, 0, 45, 30},
          {Kind::move, 0, 60, 30}},
         4},
        {"a second end after a key", {{Kind::key}, {Kind::wheel}, {Kind::press}, {Kind::release}}, 0},
    };
    for (const InputCase& c : cases) {
        NullFrontEnd front;
        int ended_at = -1;
        int ends = 0;
        // Goes on to the end of the script even after the saver has ended, so a second end would
        // be counted and would also overwrite ended_at.
        for (int i = 0; i < static_cast<int>(c.script.size()); ++i) {
            const Event& event = c.script[i];
            bool ends_now = false;
            switch (event.kind) {
            case Kind::key: ends_now = front.session.key(); break;
            // A press gives no answer, so ends_now stays false; only a release on the same output
            // can end the saver.
            case Kind::press: front.session.button_pressed(event.output); break;
            case Kind::release: ends_now = front.session.button_released(event.output); break;
            case Kind::wheel: ends_now = front.session.wheel(); break;
            // Takes no output, so one origin serves both: (300, 400) on output 0, then (300, 415)
            // on output 1 is a movement.
            case Kind::move: ends_now = front.session.moved(event.x, event.y); break;
            case Kind::lost: ends_now = front.session.window_lost(); break;
            }
            if (ends_now) {
                ended_at = i;
                ++ends;
            }
        }
        EXPECT_EQ(ended_at, c.ending) << c.name;
        EXPECT_LE(ends, 1) << c.name;
        EXPECT_EQ(front.session.ended(), c.ending >= 0) << c.name;
        // The pointer comes back at the end, once: from start-up's -1 to 1.
        EXPECT_EQ(front.cursor.count, c.ending >= 0 ? 1 : -1) << c.name;
        // This call itself ends a session that still runs, so it has to come after the checks of
        // ended() and of the pointer count.
        EXPECT_EQ(front.session.key(), c.ending < 0) << c.name << ": a key after the script ends only a saver that runs";
    }
}

// The session's drawing against the same start and ticks run by hand: every tick runs each world in
// the order the outputs came, which is what the screen tests see pixel by pixel.
struct Drawn {
    std::vector<test::Point> left;
    std::vector<test::Point> right;
};

// Both worlds draw from one random source, so left has to go before right at the start and in
// every tick; another order would hand the numbers to other creatures and give other points. The
// seed is the same as NullFrontEnd's.
Drawn replay(const Settings& settings, int ticks)
{
    ClockMixedRandom random = seeded_random();
    test::RecordingSurface left(screen_width, screen_height);
    test::RecordingSurface right(screen_width, screen_height);
    World left_world;
    World right_world;
    // Stands for the session's reset_cur_n(), which has to come before the creatures are set up.
    left_world.cur_n = right_world.cur_n = 1;
    init_creatures(left_world, settings, left, random);
    init_creatures(right_world, settings, right, random);
    for (int tick = 0; tick < ticks; ++tick) {
        animation_tick(left_world, settings, left, random);
        animation_tick(right_world, settings, right, random);
    }
    return {left.points, right.points};
}

// One call of woke_at() with what it should return, and the wake-up the session should name after
// it.
struct WakeCase {
    std::int64_t at_ms;  // after the start
    int ticks;           // due there
    std::int64_t next_ms;
};

// 10 ms ticks on 16 ms frames: a wake-up every 16 ms, at most 4 ticks at once.
TEST(SaverSessionTicks, RunsTheTicksDueAtEachWakeUpInEveryWorld)
{
    Settings settings = full_load(2);
    settings.timer_int = 10;
    NullFrontEnd front(settings);
    constexpr std::int64_t start = 5000;
    front.session.reset_cur_n();
    front.session.init_creatures();
    front.session.start_timer(start);
    EXPECT_EQ(front.session.wake_period_ms(), 16);
    EXPECT_EQ(front.session.next_wake_up(), start + 16);

    // From the start, ticks fall due every 10 ms and wake-ups on multiples of 16 ms. At 32 the
    // ticks of 20 and 30 run. At 200 the sixteen from 50 to 200 are due: 4 run, 12 are dropped,
    // and the next wake-up is 208, still a multiple of 16. Nothing is due at 208; at 224 the ticks
    // of 210 and 220 run. That makes 10 ticks in all.
    const std::vector<WakeCase> script = {
        {16, 1, 32},
        {32, 2, 48},
        {47, 1, 48},    // early: what fell due
        {200, 4, 208},  // late: a burst at most, the rest dropped
        {208, 0, 224},
        {224, 2, 240},
        {224, 0, 240},  // twice at the same time: nothing more
    };
    int ticks = 0;
    for (const WakeCase& wake : script) {
        EXPECT_EQ(front.session.woke_at(start + wake.at_ms), wake.ticks) << "at " << wake.at_ms << " ms";
        EXPECT_EQ(front.session.next_wake_up(), start + wake.next_ms) << "at " << wake.at_ms << " ms";
        ticks += wake.ticks;
    }
    // The replay runs the 10 ticks in one go, so equal points show that their grouping into
    // wake-ups changes nothing in the drawing.
    const Drawn expected = replay(settings, ticks);
    EXPECT_EQ(front.left.points, expected.left);
    EXPECT_EQ(front.right.points, expected.right);
    // Keeps the two comparisons from passing on empty lists.
    EXPECT_GT(expected.right.size(), 0u);
}

TEST(SaverSessionTicks, NoIntervalAndTheEndRunNoTimer)
{
    Settings settings = full_load(1);
    // An interval of 0 means no timer: no wake period, and no ticks however late the call comes.
    settings.timer_int = 0;
    NullFrontEnd idle(settings);
    idle.session.start_timer(0);
    EXPECT_EQ(idle.session.wake_period_ms(), std::nullopt);
    EXPECT_EQ(idle.session.woke_at(1000), 0);

    NullFrontEnd ended;
    ended.session.start_timer(0);
    ended.session.key();
    EXPECT_EQ(ended.session.next_wake_up(), std::nullopt);
    EXPECT_EQ(ended.session.woke_at(1000), 0);
    // A new start_timer() must not bring an ended session back to life.
    ended.session.start_timer(1000);  // the dialog's new interval, after the end
    EXPECT_EQ(ended.session.wake_period_ms(), std::nullopt);
    EXPECT_TRUE(ended.left.points.empty());
}

TEST(SaverSessionOutputs, AnOutputAddedAfterTheStartGetsItsFirstCreature)
{
    NullFrontEnd front;
    EXPECT_EQ(front.session.worlds().size(), 2u);
    front.session.reset_cur_n();
    front.session.init_creatures();
    test::RecordingSurface plugged(640 * 15.0, 480 * 15.0);
    front.session.output_added(7, plugged);

    ASSERT_EQ(front.session.worlds().size(), 3u);
    // The world of the output added last is at the back of the list.
    const World& world = *front.session.worlds().back();
    EXPECT_EQ(world.cur_n, 1);
    EXPECT_EQ(plugged.backgrounds.size(), 1u);
    EXPECT_FALSE(is_outside(world.body_x[0][0], world.body_y[0][0], plugged.width, plugged.height));
    EXPECT_GT(world.body_x[0][0], 0);

    // The timer starts only after the output was added; one wake-up then has to draw in the new
    // world too.
    front.session.start_timer(0);
    front.session.woke_at(16);
    EXPECT_FALSE(plugged.points.empty());
}

TEST(SaverSessionOutputs, AnOutputAddedBeforeTheStartWaitsForIt)
{
    NullFrontEnd front;
    EXPECT_EQ(front.session.worlds().front()->cur_n, 0);
    EXPECT_TRUE(front.left.backgrounds.empty());
}

TEST(SaverSessionOutputs, AnOutputRemovedTakesItsWorldAndTicksNoMore)
{
    NullFrontEnd front;
    front.session.init_creatures();
    // Kept from before the removal: the remaining world must be the same object at the same
    // address, not a rebuilt one.
    World* right_world = front.session.worlds().back();
    front.session.output_removed(0);
    EXPECT_EQ(front.session.worlds(), std::vector<World*>{right_world});

    front.session.start_timer(0);
    front.session.woke_at(160);
    // Setting up the creatures records no points, so a point here could only come from a tick
    // after the removal.
    EXPECT_TRUE(front.left.points.empty());
    EXPECT_FALSE(front.right.points.empty());
    // A press on a removed output must not be remembered, or the release after it would count as a
    // click and end the saver.
    front.session.button_pressed(0);
    EXPECT_FALSE(front.session.button_released(0)) << "a click on an output that is gone";
}

TEST(SaverSessionSettings, ALowerMaxNLowersCurNInEveryWorldButNeverRaisesIt)
{
    NullFrontEnd front;
    World& left = *front.session.worlds()[0];
    World& right = *front.session.worlds()[1];
    left.cur_n = 3;
    right.cur_n = 1;
    const struct {
        std::int16_t max_n, cur_n_left, cur_n_right;
    } changes[] = {{2, 2, 1}, {0, 0, 0}, {5, 0, 0}};
    // The changes build on each other in the same two worlds: 3 and 1 become 2 and 1 under a limit
    // of 2, then 0 and 0, and a limit of 5 leaves them at 0.
    for (const auto& c : changes) {
        // The setting is changed in place first; max_n_changed() then applies it to the worlds.
        front.session.settings().max_n = c.max_n;
        front.session.max_n_changed();
        EXPECT_EQ(std::pair(left.cur_n, right.cur_n), std::pair(c.cur_n_left, c.cur_n_right)) << c.max_n;
    }
}

TEST(SaverSessionOutputs, AnOutputResizedSmallerBringsItsCreaturesBackInside)
{
    NullFrontEnd front(full_load(1));
    front.session.reset_cur_n();
    front.session.init_creatures();
    front.session.start_timer(0);
    front.session.woke_at(16 * 40);  // 40 wake-ups' worth of births
    World& world = *front.session.worlds().front();
    // Makes sure that creatures were born before the resize, so the loop below checks more than
    // the first one.
    ASSERT_GT(world.cur_n, 1);

    front.left.width /= 4;  // the surface has its new size first, then the session hears of it
    front.left.height /= 4;
    front.session.output_resized(0);
    for (int c = 0; c <= world.cur_n; ++c)
        EXPECT_FALSE(is_outside(world.body_x[c][0], world.body_y[c][0], front.left.width, front.left.height))
            << "creature " << c;
}

}  // namespace
}  // namespace tavscr
