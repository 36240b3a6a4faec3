// For speed measurements: on SIGUSR1, writes the number of ticks so far to the file named by
// TAVSCR_TICK_FILE. Without that variable it does nothing at all.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "qt/signal_notifier.h"

namespace tavscr {

class TickReport final : public QObject {
public:
    explicit TickReport(std::function<std::uint64_t()> tick_count);

private:
    void write_count();

    std::function<std::uint64_t()> tick_count;
    QString path;
    std::unique_ptr<SignalNotifier> request;
};

}  // namespace tavscr
