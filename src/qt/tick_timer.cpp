// Ticks in bursts of at most one display frame.
#include "qt/tick_timer.h"

#include <algorithm>

namespace tavscr {

TickTimer::TickTimer(int frame_ms, QObject* parent) : QObject(parent), frame_ms(std::max(1, frame_ms))
{
    wake_up.setTimerType(Qt::PreciseTimer);
    connect(&wake_up, &QTimer::timeout, this, &TickTimer::run_due_ticks);
}

void TickTimer::start(int ms)
{
    tick_ms = ms;
    if (ms <= 0) {
        stop();
        return;
    }
    const WakeUps plan = plan_wake_ups(ms, frame_ms);
    schedule.emplace(ms, plan.max_burst);
    since_start.start();
    wake_up.start(plan.period_ms);
}

void TickTimer::stop()
{
    wake_up.stop();
}

void TickTimer::run_due_ticks()
{
    // A tick may stop the timer; the ticks after it then do not run.
    for (int left = schedule->due(since_start.elapsed()); left > 0 && isActive(); --left)
        emit timeout();
    emit ticks_done();
}

}  // namespace tavscr
