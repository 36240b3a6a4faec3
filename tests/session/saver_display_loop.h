// The program's loop in miniature, for tests of a saver display: wait on its descriptor until the
// session's next wake-up, then the display's events, the due ticks and the frames.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <poll.h>

#include "core/session/saver_display.h"
#include "core/session/saver_session.h"

namespace tavscr {

inline std::int64_t steady_ms()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

class SaverDisplayLoop {
public:
    SaverDisplayLoop(SaverDisplay& display, SaverSession& session) : display(display), session(session) {}

    // One wait of at most max_wait_ms, and what follows it.
    void once(int max_wait_ms)
    {
        display.before_wait();
        int timeout = max_wait_ms;
        if (const auto next = session.next_wake_up())
            timeout = static_cast<int>(std::clamp<std::int64_t>(*next - steady_ms(), 0, max_wait_ms));
        pollfd wait{display.fd(), POLLIN, 0};
        const bool readable = poll(&wait, 1, timeout) > 0 && (wait.revents & POLLIN);
        display.after_wait(readable);
        if (const auto next = session.next_wake_up(); next && *next <= steady_ms()) {
            ticks += static_cast<std::uint64_t>(session.woke_at(steady_ms()));
            display.send_frames();
        }
    }

    // Until done() holds or the time is up; whether it holds.
    bool run_until(const std::function<bool()>& done, int limit_ms = 5000)
    {
        const std::int64_t until = steady_ms() + limit_ms;
        while (!done() && steady_ms() < until)
            once(10);
        return done();
    }

    void run_for(int ms)
    {
        run_until([] { return false; }, ms);
    }

    std::uint64_t ticks = 0;  // of every world together

private:
    SaverDisplay& display;
    SaverSession& session;
};

}  // namespace tavscr
