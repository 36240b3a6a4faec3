// The tick count on request, through a pipe from the signal handler to the event loop.
#include "ui/saver/tick_report.h"

#include <QFile>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace tavscr {

namespace {

int signal_pipe[2] = {-1, -1};  // the handler may only write a byte; the loop does the rest

void on_signal(int)
{
    const char byte = 0;
    [[maybe_unused]] const auto written = ::write(signal_pipe[1], &byte, 1);
}

}  // namespace

TickReport::TickReport(std::function<std::uint64_t()> tick_count)
    : tick_count(std::move(tick_count)), path(qEnvironmentVariable("TAVSCR_TICK_FILE"))
{
    if (path.isEmpty() || signal_pipe[0] >= 0 || ::pipe2(signal_pipe, O_NONBLOCK | O_CLOEXEC) != 0)
        return;
    notifier = std::make_unique<QSocketNotifier>(signal_pipe[0], QSocketNotifier::Read);
    connect(notifier.get(), &QSocketNotifier::activated, this, &TickReport::write_count);
    std::signal(SIGUSR1, on_signal);
}

TickReport::~TickReport()
{
    if (!notifier)
        return;
    std::signal(SIGUSR1, SIG_DFL);
    notifier.reset();
    ::close(signal_pipe[0]);
    ::close(signal_pipe[1]);
    signal_pipe[0] = signal_pipe[1] = -1;
}

void TickReport::write_count()
{
    char byte;
    [[maybe_unused]] const auto read = ::read(signal_pipe[0], &byte, 1);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QByteArray::number(static_cast<qulonglong>(tick_count())) + '\n');
}

}  // namespace tavscr
