// The termination signals on a signalfd, and the death by one of them.
#include "platform/posix/termination_signals.h"

#include <sys/signalfd.h>
#include <unistd.h>

#include <cstdlib>

namespace tavscr {

namespace {

sigset_t set_of_termination_signals()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int number : termination_signals)
        sigaddset(&set, number);
    return set;
}

}  // namespace

TerminationSignals::TerminationSignals()
{
    const sigset_t wanted = set_of_termination_signals();
    ::pthread_sigmask(SIG_BLOCK, &wanted, &earlier_mask);
    queue = FileDescriptor(::signalfd(-1, &wanted, SFD_NONBLOCK | SFD_CLOEXEC));
}

TerminationSignals::~TerminationSignals()
{
    ::pthread_sigmask(SIG_SETMASK, &earlier_mask, nullptr);
}

std::optional<int> TerminationSignals::signal_caught()
{
    signalfd_siginfo info{};
    while (queue && ::read(queue.get(), &info, sizeof info) == static_cast<ssize_t>(sizeof info))
        if (!first)
            first = static_cast<int>(info.ssi_signo);
    return first;
}

void die_by_signal(int signal_number)
{
    std::signal(signal_number, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal_number);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    std::raise(signal_number);
    // Not reached for a termination signal; the shell's code for it otherwise.
    std::_Exit(128 + signal_number);
}

}  // namespace tavscr
