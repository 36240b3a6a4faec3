// The termination signals caught through the Qt event loop.
#include "qt/termination.h"

#include "posix/termination_signals.h"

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
}  // namespace tavscr
