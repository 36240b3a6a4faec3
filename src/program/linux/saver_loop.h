// The saver's own loop on POSIX systems: one wait on the display, the termination signals and the
// session's next wake-up, then what came and what is due.
#pragma once

namespace tavscr {

class DisplayEvents;
class SaverSession;
class TerminationSignals;

// Runs until the session ends or a termination signal comes; which of the two the caller asks
// termination and the session. The session's timer is started already. With TAVSCR_TICK_FILE set,
// SIGUSR1 has the ticks of all worlds so far written there, for the benchmarks.
void run_saver_loop(SaverSession& session, DisplayEvents& display, TerminationSignals& termination);

}  // namespace tavscr
