// One descriptor for a loop to wait on: readable while the one it watches is, or once its own timer
// has run out.
#pragma once

namespace tavscr {

class TimedDescriptor {
public:
    explicit TimedDescriptor(int watched);  // the watched descriptor stays its owner's
    ~TimedDescriptor();
    TimedDescriptor(const TimedDescriptor&) = delete;
    TimedDescriptor& operator=(const TimedDescriptor&) = delete;

    bool valid() const { return set >= 0 && timer >= 0; }
    int fd() const { return set; }
    void wake_in(int ms);  // 0: at once; a later call replaces an earlier one
    bool ran_out();        // true once after the timer has run out
    void stop();

private:
    void close_both();

    int set = -1;    // epoll over the watched descriptor and the timer
    int timer = -1;  // timerfd
};

}  // namespace tavscr
