// Whether a descriptor has something to read right now, asked without waiting.
#pragma once

#include <poll.h>

namespace tavscr {

inline bool ready_to_read(int fd)
{
    pollfd wanted{fd, POLLIN, 0};
    return fd >= 0 && ::poll(&wanted, 1, 0) > 0 && (wanted.revents & POLLIN);
}

}  // namespace tavscr
