// The tick count on request, the request a signal read from a signalfd.
#include "platform/posix/tick_report.h"

#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace tavscr {

namespace {

sigset_t request_signal()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGUSR1);
    return set;
}

}  // namespace

TickReport::TickReport()
{
    const char* file = std::getenv("TAVSCR_TICK_FILE");
    // The path stays empty here, which tells the destructor that no signal was blocked.
    if (!file || *file == '\0')
        return;
    path = file;
    const sigset_t wanted = request_signal();
    ::pthread_sigmask(SIG_BLOCK, &wanted, nullptr);
    // Blocking comes first: an unblocked SIGUSR1 would take its own action, by default ending the
    // process, instead of queuing here.
    requests = FileDescriptor(::signalfd(-1, &wanted, SFD_NONBLOCK | SFD_CLOEXEC));
}

TickReport::~TickReport()
{
    if (path.empty())
        return;
    const sigset_t wanted = request_signal();
    ::pthread_sigmask(SIG_UNBLOCK, &wanted, nullptr);
}

void TickReport::write_count(std::uint64_t ticks)
{
    signalfd_siginfo info{};
    // Reads until the queue is empty, or the descriptor would stay readable and wake the next wait
    // again. SFD_NONBLOCK makes the last read fail rather than block.
    while (requests && ::read(requests.get(), &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
    }
    std::ofstream(path, std::ios::trunc) << ticks << '\n';
}

}  // namespace tavscr
