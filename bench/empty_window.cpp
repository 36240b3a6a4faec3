// The whole-program benchmark's floor: an empty full-screen Qt window whose timer ticks and does nothing.
// Usage: empty_window [interval in ms, 10 when not given]; TAVSCR_TICK_FILE as for the saver.
#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "platform/posix/tick_report.h"

int main(int argc, char** argv)
{
    tavscr::TickReport report;  // before Qt's threads, which inherit its signal mask
    QApplication app(argc, argv);
    const int interval = argc > 1 ? QByteArray(argv[1]).toInt() : 10;
    std::uint64_t ticks = 0;
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setStyleSheet(QStringLiteral("background: black"));
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &window, [&ticks] { ++ticks; });
    timer.start(interval);
    std::unique_ptr<QSocketNotifier> requests;
    if (report.fd() >= 0) {
        requests = std::make_unique<QSocketNotifier>(report.fd(), QSocketNotifier::Read);
        QObject::connect(requests.get(), &QSocketNotifier::activated, &window,
                         [&report, &ticks] { report.write_count(ticks); });
    }
    window.showFullScreen();
    return app.exec();
}
