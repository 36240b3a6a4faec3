// The wait on poll(2), its timeout from the steady clock.
#include "posix/poll_wait.h"

#include <poll.h>

#include <algorithm>
#include <array>
#include <climits>

#include "session/session_clock.h"

namespace tavscr {

namespace {

int timeout_ms(std::optional<std::int64_t> wake_up_ms)
{
    if (!wake_up_ms)
        return -1;
    // A wake-up time already past must give 0: at clock 5200 a wake-up of 5000 gives -200, and
    // poll takes a negative timeout as no limit.
    return static_cast<int>(std::clamp<std::int64_t>(*wake_up_ms - steady_clock_ms(), 0, INT_MAX));
}

// poll reports the last three unasked; counting them makes a descriptor that is gone look ready.
constexpr short ready_events = POLLIN | POLLHUP | POLLERR | POLLNVAL;

}  // namespace

Readable wait_readable(int display_fd, int termination_fd, std::optional<std::int64_t> wake_up_ms)
{
    std::array<pollfd, 2> fds{{{display_fd, POLLIN, 0}, {termination_fd, POLLIN, 0}}};
    // Timeout, interruption and error all come back as neither readable.
    if (::poll(fds.data(), fds.size(), timeout_ms(wake_up_ms)) <= 0)
        return {};
    return {(fds[0].revents & ready_events) != 0, (fds[1].revents & ready_events) != 0};
}

}  // namespace tavscr
