// The termination signals caught through the event loop, and the death by one of them.
#include "qt/termination.h"

#include <csignal>
#include <cstdlib>

namespace tavscr {

Termination::Termination(QObject* parent) : QObject(parent), notifier(termination_signals)
{
    connect(&notifier, &SignalNotifier::received, this, &Termination::receive);
}

std::optional<int> Termination::signal_caught()
{
    notifier.read_pending();
    return first;
}

void Termination::receive(int signal_number)
{
    if (first)
        return;
    first = signal_number;
    emit requested();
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
