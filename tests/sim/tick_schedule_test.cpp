// Wake-ups once per frame: their period and burst, and that a coarse system timer loses no ticks.
#include "core/sim/tick_schedule.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace tavscr {
namespace {

struct PlanCase {
    int tick_ms;
    int frame_ms;
    int period_ms;
    int max_burst;
};

TEST(PlanWakeUps, WakesOncePerFrameOrPerTickWithRoomForTwoPeriods)
{
    for (const PlanCase& c : {PlanCase{1, 16, 16, 32}, PlanCase{10, 16, 16, 4}, PlanCase{3, 16, 16, 12},
                              PlanCase{16, 16, 16, 2}, PlanCase{20, 16, 20, 2}, PlanCase{1, 1, 1, 2}}) {
        const WakeUps plan = plan_wake_ups(c.tick_ms, c.frame_ms);
        EXPECT_EQ(plan.period_ms, c.period_ms) << c.tick_ms << " ms ticks, " << c.frame_ms << " ms frames";
        EXPECT_EQ(plan.max_burst, c.max_burst) << c.tick_ms << " ms ticks, " << c.frame_ms << " ms frames";
    }
}

// A timer asked for 16 ms that fires on a 15.6 ms system clock, now and then a period late, as
// Windows' SetTimer does: one second still runs all 1,000 ticks of 1 ms.
TEST(PlanWakeUps, ACoarseTimerStillRunsEveryTickOnAverage)
{
    const WakeUps plan = plan_wake_ups(1, 16);
    TickSchedule schedule(1, plan.max_burst);
    int ticks = 0;
    for (int wake_up = 1; wake_up <= 64; ++wake_up) {
        if (wake_up % 7 == 0)
            continue;  // this one came late: the next runs its ticks too
        ticks += schedule.due(static_cast<std::int64_t>(wake_up * 15.625));
    }
    EXPECT_EQ(ticks, 1000);
}

}  // namespace
}  // namespace tavscr
