// The self-pipe behind SignalNotifier: the handler writes one byte, which is all it may safely do.
#include "qt/signal_notifier.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace tavscr {

namespace {

// A signal handler can reach no object, so the socket it writes to, per signal, is the one piece
// of process state; it is kept plus one, so that 0 means none.
std::array<volatile std::sig_atomic_t, NSIG> handler_socket_plus_one{};

extern "C" void write_signal_number(int signal_number)
{
    const int saved_errno = errno;
    const int socket = handler_socket_plus_one[static_cast<std::size_t>(signal_number)] - 1;
    const auto byte = static_cast<unsigned char>(signal_number);
    // Non-blocking: when the socket is full, the loop has a byte to read already.
    if (socket >= 0)
        [[maybe_unused]] const ssize_t written = ::write(socket, &byte, 1);
    errno = saved_errno;
}

bool valid(int number)
{
    return number > 0 && number < NSIG;
}

}  // namespace

SignalNotifier::SignalNotifier(std::span<const int> wanted, QObject* parent)
    : QObject(parent), numbers(wanted.begin(), wanted.end())
{
    const bool free = std::all_of(numbers.begin(), numbers.end(), [](int number) {
        return valid(number) && handler_socket_plus_one[static_cast<std::size_t>(number)] == 0;
    });
    Q_ASSERT(free);
    // Without a socket the signals keep their actions, which for termination end the process all the same.
    if (!free || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, sockets.data()) != 0)
        return;

    notifier = new QSocketNotifier(sockets[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &SignalNotifier::read_pending);

    struct sigaction action {};
    action.sa_handler = write_signal_number;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigset_t unblock;
    sigemptyset(&unblock);
    earlier.resize(numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        handler_socket_plus_one[static_cast<std::size_t>(numbers[i])] = sockets[1] + 1;
        ::sigaction(numbers[i], &action, &earlier[i]);
        sigaddset(&unblock, numbers[i]);
    }
    // A parent may start us with these blocked; they must still reach us.
    ::pthread_sigmask(SIG_UNBLOCK, &unblock, nullptr);
}

SignalNotifier::~SignalNotifier()
{
    if (!installed())
        return;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        ::sigaction(numbers[i], &earlier[i], nullptr);
        handler_socket_plus_one[static_cast<std::size_t>(numbers[i])] = 0;
    }
    delete notifier;
    ::close(sockets[0]);
    ::close(sockets[1]);
}

void SignalNotifier::read_pending()
{
    unsigned char byte = 0;
    while (::read(sockets[0], &byte, 1) == 1)
        emit received(byte);
}

}  // namespace tavscr
