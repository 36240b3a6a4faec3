// The tick count on request.
#include "ui/saver/tick_report.h"

#include <QFile>
#include <array>
#include <csignal>

namespace tavscr {

namespace {

// When a path is set, the signal leads to write_count, which asks the callback for the count at
// that moment.
constexpr std::array<int, 1> request_signal{SIGUSR1};

}  // namespace

TickReport::TickReport(std::function<std::uint64_t()> tick_count)
    : tick_count(std::move(tick_count)), path(qEnvironmentVariable("TAVSCR_TICK_FILE"))
{
    if (path.isEmpty())
        return;
    request = std::make_unique<SignalNotifier>(request_signal);
    connect(request.get(), &SignalNotifier::received, this, &TickReport::write_count);
}

void TickReport::write_count()
{
    QFile file(path);
    // Truncating leaves only the latest count, such as 1200 and a newline; if opening fails,
    // nothing is written.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QByteArray::number(static_cast<qulonglong>(tick_count())) + '\n');
}

}  // namespace tavscr
