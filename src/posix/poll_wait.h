// The program's one wait: the display's descriptor, the termination signals and a wake-up time.
#pragma once

#include <cstdint>
#include <optional>

namespace tavscr {

struct Readable {
    bool display = false;
    bool termination = false;
};

// Returns once either descriptor is readable (or gone) or the wake-up time (steady_clock_ms) has
// come; waits for ever without one. A signal that interrupts the wait only makes it return early.
Readable wait_readable(int display_fd, int termination_fd, std::optional<std::int64_t> wake_up_ms);

}  // namespace tavscr
