// The saver's own loop: before_wait, the wait, after_wait, the due ticks and their frames.
#include "program/linux/saver_loop.h"

#include <array>
#include <cstdint>
#include <vector>

#include "core/session/display_events.h"
#include "core/session/saver_session.h"
#include "core/session/session_clock.h"
#include "platform/posix/poll_wait.h"
#include "platform/posix/termination_signals.h"
#include "platform/posix/tick_report.h"

namespace tavscr {

// Each round makes one wait on the display, the termination signals and the tick report, bounded
// by the session's next wake-up. The display's events are handled first, then a caught signal
// leaves before any further tick, and only a wake-up that is due moves the worlds and sends
// frames.
void run_saver_loop(SaverSession& session, DisplayEvents& display, TerminationSignals& termination)
{
    TickReport report;
    std::uint64_t ticks = 0;  // of all worlds together
    while (!session.ended()) {
        display.before_wait();
        // The order here fixes the indices of ready below.
        const std::array<int, 3> fds{display.fd(), termination.fd(), report.fd()};
        const std::vector<bool> ready = wait_readable(fds, session.next_wake_up());
        display.after_wait(ready[0]);
        if (ready[1] && termination.signal_caught())
            return;
        if (ready[2])
            report.write_count(ticks);
        // Asked anew, as the events just handled may have changed it.
        const std::optional<std::int64_t> wake_up = session.next_wake_up();
        const std::int64_t now = steady_clock_ms();
        if (!wake_up || now < *wake_up)
            continue;
        if (const int due = session.woke_at(now); due > 0) {
            // Two due ticks with three worlds add six.
            ticks += static_cast<std::uint64_t>(due) * session.worlds().size();
            display.send_frames();
        }
    }
}

}  // namespace tavscr
