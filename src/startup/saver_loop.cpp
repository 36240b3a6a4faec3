// The saver's own loop: before_wait, the wait, after_wait, the due ticks and their frames.
#include "startup/saver_loop.h"

#include "posix/poll_wait.h"
#include "posix/termination_signals.h"
#include "session/display_events.h"
#include "session/session_clock.h"
#include "session/saver_session.h"

namespace tavscr {

// Drives the session until it ends or a termination signal is caught, waiting each round on the
// display, the signals and the next wake-up.
void run_saver_loop(SaverSession& session, DisplayEvents& display, TerminationSignals& termination)
{
    while (!session.ended()) {
        display.before_wait();
        const Readable ready = wait_readable(display.fd(), termination.fd(), session.next_wake_up());
        display.after_wait(ready.display);
        if (ready.termination && termination.signal_caught())
            return;
        // Asked again, not kept from before the wait, as after_wait may have changed the session
        // meanwhile.
        const std::optional<std::int64_t> wake_up = session.next_wake_up();
        // A wait that display events cut short finds now below wake_up and loops without ticking.
        if (const std::int64_t now = steady_clock_ms(); wake_up && now >= *wake_up && session.woke_at(now) > 0)
            display.send_frames();
    }
}

}  // namespace tavscr
