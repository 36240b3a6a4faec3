// The wait on poll(2), its timeout from the steady clock.
#include "platform/posix/poll_wait.h"

#include <poll.h>

#include <algorithm>
#include <climits>

#include "core/session/session_clock.h"

namespace tavscr {

namespace {

int timeout_ms(std::optional<std::int64_t> wake_up_ms)
{
    if (!wake_up_ms)
        return -1;
    // A wake-up already past, say 1000 when the clock shows 1250, gives -250; it is raised to 0 so
    // that poll returns at once, since a negative timeout would wait for ever.
    return static_cast<int>(std::clamp<std::int64_t>(*wake_up_ms - steady_clock_ms(), 0, INT_MAX));
}

// poll reports the last three unasked; counting them lets the caller notice a closed or failed
// descriptor.
constexpr short ready_events = POLLIN | POLLHUP | POLLERR | POLLNVAL;

}  // namespace

std::vector<bool> wait_readable(std::span<const int> fds, std::optional<std::int64_t> wake_up_ms)
{
    std::vector<pollfd> waits;
    for (const int fd : fds)
        waits.push_back({fd, POLLIN, 0});
    std::vector<bool> readable(fds.size(), false);
    // Zero means the time ran out, -1 a failure such as EINTR: nothing is marked readable.
    if (::poll(waits.data(), waits.size(), timeout_ms(wake_up_ms)) <= 0)
        return readable;
    for (std::size_t i = 0; i < waits.size(); ++i)
        readable[i] = (waits[i].revents & ready_events) != 0;
    return readable;
}

}  // namespace tavscr
