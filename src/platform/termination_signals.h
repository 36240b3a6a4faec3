// SIGTERM, SIGINT and SIGHUP as a Qt signal, delivered by the event loop rather than in the handler.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <array>
#include <csignal>

namespace tavscr {

class TerminationSignals final : public QObject {
    Q_OBJECT

public:
    static constexpr std::array<int, 3> numbers{SIGTERM, SIGINT, SIGHUP};

    // Installs the handlers; only one object may exist at a time.
    explicit TerminationSignals(QObject* parent = nullptr);
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;
    ~TerminationSignals() override;  // puts the earlier handlers back

    bool installed() const { return notifier != nullptr; }

signals:
    // Arrives once the event loop runs, also for a signal caught before it started.
    void received(int signal_number);

private:
    void read_pending();

    std::array<int, 2> sockets{-1, -1};  // [0] read by the loop, [1] written by the handler
    std::array<struct sigaction, numbers.size()> earlier{};
    QSocketNotifier* notifier = nullptr;
};

}  // namespace tavscr
