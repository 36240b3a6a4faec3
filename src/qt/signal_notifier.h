// POSIX signals as a Qt signal, delivered by the event loop rather than in the handler.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <array>
#include <csignal>
#include <span>
#include <vector>

namespace tavscr {

class SignalNotifier final : public QObject {
    Q_OBJECT

public:
    // Installs handlers for these signals and unblocks them; one notifier at a time per signal.
    explicit SignalNotifier(std::span<const int> numbers, QObject* parent = nullptr);
    SignalNotifier(const SignalNotifier&) = delete;
    SignalNotifier& operator=(const SignalNotifier&) = delete;
    ~SignalNotifier() override;  // puts the earlier handlers back

    bool installed() const { return notifier != nullptr; }
    // Emits received for each signal caught and not delivered yet: what the loop calls, and what
    // an end that runs no loop any more may call.
    void read_pending();

signals:
    // Arrives once the event loop runs, also for a signal caught before it started.
    void received(int signal_number);

private:
    std::vector<int> numbers;
    std::vector<struct sigaction> earlier;
    std::array<int, 2> sockets{-1, -1};  // [0] read by the loop, [1] written by the handler
    QSocketNotifier* notifier = nullptr;
};

}  // namespace tavscr
