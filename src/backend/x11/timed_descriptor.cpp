// The watched descriptor and a timerfd in one epoll set, which poll() sees as a single descriptor.
#include "backend/x11/timed_descriptor.h"

#include <cstdint>
#include <sys/epoll.h>
#include <sys/timerfd.h>
#include <unistd.h>
#include <utility>

namespace tavscr {

namespace {

bool watch(int set, int fd)
{
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = fd;
    return epoll_ctl(set, EPOLL_CTL_ADD, fd, &event) == 0;
}

}  // namespace

TimedDescriptor::TimedDescriptor(int watched)
    : set(epoll_create1(EPOLL_CLOEXEC)), timer(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC))
{
    if (!valid() || !watch(set, watched) || !watch(set, timer))
        close_both();
}

TimedDescriptor::~TimedDescriptor()
{
    close_both();
}

void TimedDescriptor::close_both()
{
    for (int* fd : {&timer, &set})
        if (*fd >= 0)
            close(std::exchange(*fd, -1));
}

void TimedDescriptor::wake_in(int ms)
{
    itimerspec when{};
    // A zero time would disarm the timer: "at once" is a nanosecond.
    when.it_value.tv_sec = ms / 1000;
    when.it_value.tv_nsec = ms > 0 ? (ms % 1000) * 1000000L : 1;
    timerfd_settime(timer, 0, &when, nullptr);
}

bool TimedDescriptor::ran_out()
{
    std::uint64_t expirations = 0;
    return read(timer, &expirations, sizeof expirations) == sizeof expirations;
}

void TimedDescriptor::stop()
{
    const itimerspec never{};
    timerfd_settime(timer, 0, &never, nullptr);
    ran_out();
}

}  // namespace tavscr
