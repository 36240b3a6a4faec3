// The signals by which a host or a user ends the program, heard by the Qt event loop.
#pragma once

#include <QObject>
#include <optional>

#include "qt/signal_notifier.h"

namespace tavscr {

// Catches SIGTERM, SIGINT and SIGHUP for as long as it lives, so that the program can end its work
// (a save is never cut short, the pointer comes back) before it dies by the signal, as a host that
// sent it expects of its child.
class Termination final : public QObject {
    Q_OBJECT

public:
    explicit Termination(QObject* parent = nullptr);

    // The first signal caught, also one that the event loop has not delivered yet.
    std::optional<int> signal_caught();

signals:
    // Once, for the first signal: the part of the program that runs ends its work.
    void requested();

private:
    void receive(int signal_number);

    SignalNotifier notifier;
    std::optional<int> first;
};

}  // namespace tavscr
