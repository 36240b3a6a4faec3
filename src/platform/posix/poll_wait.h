// The program's one wait: its descriptors (the display's, the signals') and a wake-up time.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tavscr {

// Returns, for each descriptor in its order, whether it is readable (or gone), once one is or the
// wake-up time (steady_clock_ms) has come; one below 0 never is. Waits for ever without a wake-up.
// A signal that interrupts the wait only makes it return early.
std::vector<bool> wait_readable(std::span<const int> fds, std::optional<std::int64_t> wake_up_ms);

}  // namespace tavscr
