// Timer1's ticks: every interval on average, but at most one wake-up of the program per frame.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <chrono>
#include <cstdint>
#include <numeric>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "qt/tick_timer.h"
#include "sim/tick_schedule.h"

namespace tavscr {
namespace {

// Tests the tick arithmetic and the timer apart. TickSchedule gets made-up elapsed times, so its
// results are compared exactly; TickTimer runs on the real clock in the event loop, so most of its
// results are held between bounds computed from measured time. WakeUps joins the two signals of
// the timer: it counts timeout and closes the count at ticks_done, giving one number per wake-up.
// It has to be connected before the wake-ups it is to count.
struct ScheduleCase {
    std::string name;
    int interval_ms;
    int max_burst;
    std::vector<std::int64_t> wake_ups;  // elapsed milliseconds
    std::vector<int> due;
};

class TickScheduleTest : public testing::TestWithParam<ScheduleCase> {};

TEST_P(TickScheduleTest, RunsTheTicksDueSinceTheLastWakeUp)
{
    const ScheduleCase& c = GetParam();
    TickSchedule schedule(c.interval_ms, c.max_burst);
    std::vector<int> due;
    // One schedule serves the whole case, as each answer depends on the ticks already handed out.
    for (std::int64_t elapsed : c.wake_ups)
        due.push_back(schedule.due(elapsed));
    EXPECT_EQ(due, c.due);
}

// With 10 ms ticks, 32 ms hold three ticks; one ran at 16 ms, so two are due. In
// held_up_drops_the_rest, 5000 ms owe 5000 ticks but the burst limit gives 32, and at 5016 ms only
// the 16 new ones come: what was over the limit is dropped, not carried along.
INSTANTIATE_TEST_SUITE_P(
    Cases, TickScheduleTest,
    testing::Values(
        ScheduleCase{"one_ms_in_frames", 1, 32, {16, 33, 33, 49}, {16, 17, 0, 16}},
        ScheduleCase{"ten_ms_in_frames_of_16", 10, 4, {16, 32, 48, 64, 80}, {1, 2, 1, 2, 2}},
        ScheduleCase{"before_the_first_tick", 50, 2, {30, 50, 99, 100}, {0, 1, 0, 1}},
        ScheduleCase{"held_up_drops_the_rest", 1, 32, {5000, 5016}, {32, 16}},
        ScheduleCase{"zero_interval_counts_as_one", 0, 8, {5}, {5}}),
    [](const auto& info) { return info.param.name; });

// The ticks that each wake-up of a timer ran, as they come.
struct WakeUps {
    explicit WakeUps(TickTimer& timer)
    {
        QObject::connect(&timer, &TickTimer::timeout, &timer, [this] { ++running; });
        QObject::connect(&timer, &TickTimer::ticks_done, &timer, [this] {
            ticks.push_back(running);
            running = 0;
        });
    }
    // The connected lambdas hold this, so a copy would count nothing itself while they went on
    // writing to the first object.
    WakeUps(const WakeUps&) = delete;
    WakeUps& operator=(const WakeUps&) = delete;

    std::vector<int> ticks;  // one entry per wake-up
    int running = 0;         // ticks of the wake-up under way
};

// What a timer with a 16 ms frame did in 300 ms of the event loop.
struct TimerRun {
    int ticks = 0;
    int wake_ups = 0;
    qint64 elapsed_ms = 0;
};

TimerRun run_timer(int interval_ms)
{
    TickTimer timer(16);
    const WakeUps wake_ups(timer);
    QElapsedTimer clock;
    clock.start();
    timer.start(interval_ms);
    QTest::qWait(300);
    timer.stop();
    // The clock starts before the timer and is read after its stop, so elapsed_ms covers the whole
    // run and the callers' upper bounds can rest on it.
    return TimerRun{std::accumulate(wake_ups.ticks.begin(), wake_ups.ticks.end(), 0),
                    static_cast<int>(wake_ups.ticks.size()), clock.elapsed()};
}

TEST(TickTimer, AnIntervalBelowAFrameRunsSeveralTicksPerWakeUp)
{
    const TimerRun run = run_timer(1);
    EXPECT_GE(run.wake_ups, 1);
    // For 300 ms this allows 300 / 16 + 1 = 19 wake-ups, where one per tick would make about 300.
    EXPECT_LE(run.wake_ups, run.elapsed_ms / 16 + 1);
    EXPECT_LE(run.ticks, run.elapsed_ms);
    EXPECT_GE(run.ticks, 4 * run.wake_ups) << "about a frame's worth of ticks per wake-up";
}

TEST(TickTimer, AnIntervalAboveAFrameWakesOncePerInterval)
{
    const TimerRun run = run_timer(40);
    EXPECT_GE(run.wake_ups, 1);
    EXPECT_LE(run.wake_ups, run.elapsed_ms / 40 + 1);
    EXPECT_GE(run.ticks, run.wake_ups);
    // Ticks get no extra one: 300 ms hold at most 7 whole intervals of 40 ms, while the bound on
    // wake-ups allows 8.
    EXPECT_LE(run.ticks, run.elapsed_ms / 40);
}

TEST(TickTimer, AWakeUpThatComesLateRunsUpToTwoFramesOfTicks)
{
    // 16 ms hold two and a bit ticks of 7 ms: a frame's worth rounds up to 3, so a late wake-up runs 6.
    TickTimer timer(16);
    const WakeUps wake_ups(timer);
    bool held_up = false;
    // Qt calls slots in the order of their connection, so WakeUps has stored its count before this
    // sleeps. The exchange yields false once, so only the first wake-up is held up and ticks[1] is
    // the late one.
    QObject::connect(&timer, &TickTimer::ticks_done, &timer, [&held_up] {
        if (!std::exchange(held_up, true))
            std::this_thread::sleep_for(std::chrono::milliseconds(60));  // a busy event loop
    });
    timer.start(7);
    ASSERT_TRUE(QTest::qWaitFor([&] { return wake_ups.ticks.size() >= 2; }, 5000));
    EXPECT_EQ(wake_ups.ticks[1], 6) << "at least 8 ticks fell due while the loop was held up";
}

TEST(TickTimer, ANewIntervalCountsItsTicksFromTheRestart)
{
    TickTimer timer(64);
    timer.start(1);
    QTest::qWait(300);

    // Connected only now, so the ticks of the first 300 ms are not in its counts.
    const WakeUps wake_ups(timer);
    QElapsedTimer since_restart;
    qint64 first_wake_up_ms = 0;
    // Runs after the slot of WakeUps, so a size of 1 means that the first wake-up since the
    // restart has just been stored.
    QObject::connect(&timer, &TickTimer::ticks_done, &timer, [&] {
        if (wake_ups.ticks.size() == 1)
            first_wake_up_ms = since_restart.elapsed();
    });
    // Started before the timer, so the measured time is no shorter than the timer's own. A first
    // wake-up at 64 ms may then bring at most 32 ticks of 2 ms.
    since_restart.start();
    timer.start(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !wake_ups.ticks.empty(); }, 5000));
    // The 300 ms before the restart would owe a full burst of 64.
    EXPECT_GE(wake_ups.ticks[0], 1);
    EXPECT_LE(wake_ups.ticks[0], first_wake_up_ms / 2) << "ticks due " << first_wake_up_ms << " ms after the restart";
}

TEST(TickTimer, ATickThatStopsTheTimerIsTheLastOfItsBurst)
{
    TickTimer timer(16);
    int ticks = 0;
    int wake_ups = 0;
    // A 16 ms frame holds many 1 ms ticks, so the third normally comes in mid-burst. The stop must
    // drop the rest of the burst, yet ticks_done still has to follow once.
    QObject::connect(&timer, &TickTimer::timeout, &timer, [&] {
        if (++ticks == 3)
            timer.stop();
    });
    QObject::connect(&timer, &TickTimer::ticks_done, &timer, [&] { ++wake_ups; });
    timer.start(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return wake_ups > 0; }, 2000));
    // Three more frames of the loop, in which a timer that had not really stopped would tick
    // again.
    QTest::qWait(50);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(wake_ups, 1);
    EXPECT_FALSE(timer.isActive());
}

TEST(TickTimer, NoIntervalStopsIt)
{
    TickTimer timer(16);
    for (int interval : {0, -5}) {
        // Sets the timer going first, so that the next start has something to stop.
        timer.start(5);
        timer.start(interval);
        EXPECT_FALSE(timer.isActive()) << interval;
        EXPECT_EQ(timer.interval(), interval);
    }
}

}  // namespace
}  // namespace tavscr
