// The session's time on the platforms' front ends: milliseconds of the steady clock.
#pragma once

#include <chrono>
#include <cstdint>

namespace tavscr {

// One clock for every front end in a process, so that a loop that takes the saver over from
// another (the dialog's, then the program's own) goes on with the same time.
inline std::int64_t steady_clock_ms()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace tavscr
