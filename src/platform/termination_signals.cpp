// The self-pipe behind TerminationSignals: the handler writes one byte, which is all it may safely do.
#include "platform/termination_signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace tavscr {

namespace {

// A signal handler can reach no object, so the socket it writes to is the one piece of process state.
volatile std::sig_atomic_t handler_socket = -1;

extern "C" void write_signal_number(int signal_number)
{
    const int saved_errno = errno;
    const auto byte = static_cast<unsigned char>(signal_number);
    // Non-blocking: when the socket is full, the loop has a byte to read already.
    [[maybe_unused]] const ssize_t written = ::write(handler_socket, &byte, 1);
    errno = saved_errno;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    Q_ASSERT(handler_socket == -1);
    // Without a socket the signals keep their default action, which ends the process all the same.
    if (handler_socket != -1 ||
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, sockets.data()) != 0)
        return;
    handler_socket = sockets[1];

    notifier = new QSocketNotifier(sockets[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &TerminationSignals::read_pending);

    struct sigaction action {};
    action.sa_handler = write_signal_number;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigset_t unblock;
    sigemptyset(&unblock);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        ::sigaction(numbers[i], &action, &earlier[i]);
        sigaddset(&unblock, numbers[i]);
    }
    // A parent may start us with these blocked; the host must still be able to end us.
    ::pthread_sigmask(SIG_UNBLOCK, &unblock, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    if (!installed())
        return;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        ::sigaction(numbers[i], &earlier[i], nullptr);
    handler_socket = -1;
    delete notifier;
    ::close(sockets[0]);
    ::close(sockets[1]);
}

void TerminationSignals::read_pending()
{
    unsigned char byte = 0;
    while (::read(sockets[0], &byte, 1) == 1)
        emit received(byte);
}

}  // namespace tavscr
