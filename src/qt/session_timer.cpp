// Wakes when the session's schedule says, and tells it the time.
#include "qt/session_timer.h"

namespace tavscr {

// Drives the session from a Qt timer: restart hands it the clock's time and asks for its wake
// period, and each timeout passes the time on and emits the ticks that ran.
SessionTimer::SessionTimer(SaverSession& session, QObject* parent) : QObject(parent), session(session)
{
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &SessionTimer::wake_up);
    clock.start();
}

void SessionTimer::restart()
{
    session.start_timer(clock.elapsed());
    // Kept apart from the timer's own period, which may differ.
    interval_ms = session.settings().timer_int;
    if (const auto period = session.wake_period_ms())
        timer.start(*period);
    else
        stop();
}

void SessionTimer::stop()
{
    timer.stop();
}

void SessionTimer::wake_up()
{
    emit frame_drawn(session.woke_at(clock.elapsed()));
}

}  // namespace tavscr
