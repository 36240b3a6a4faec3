// What the program's loop waits on and hands on: a window system's connection as the saver uses it.
#pragma once

namespace tavscr {

// The program's loop waits on fd() with the session's next wake-up as its timeout, and every
// before_wait() is followed by exactly one after_wait():
//   before_wait(); poll(fd(), ...); after_wait(readable); then the session's due ticks, send_frames().
class DisplayEvents {
public:
    virtual ~DisplayEvents() = default;

    virtual int fd() const = 0;
    // Sends what is queued; ready to read once the loop wakes.
    virtual void before_wait() = 0;
    // Reads what came when readable, then gives the session every event waiting.
    virtual void after_wait(bool readable) = 0;
    // What the session's ticks drew, to the screen.
    virtual void send_frames() = 0;
};

}  // namespace tavscr
