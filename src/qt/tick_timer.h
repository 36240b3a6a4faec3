// A timer control whose ticks never wake the program more often than the screen refreshes.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <optional>

#include "sim/tick_schedule.h"

namespace tavscr {

// Ticks every interval() milliseconds on average. What a tick draws reaches the screen only at its
// next refresh, so an interval shorter than a frame wakes the program once per frame and runs there
// the ticks that fell due since the last wake-up, one after the other.
class TickTimer final : public QObject {
    Q_OBJECT

public:
    explicit TickTimer(int frame_ms, QObject* parent = nullptr);

    // Starts over with this interval; 0 or less stops the timer, as no interval means no ticks.
    void start(int ms);
    void stop();
    bool isActive() const { return wake_up.isActive(); }
    int interval() const { return tick_ms; }

signals:
    void timeout();     // one tick
    void ticks_done();  // after the ticks of one wake-up

private:
    void run_due_ticks();

    int frame_ms;
    int tick_ms = 0;
    QTimer wake_up;
    QElapsedTimer since_start;
    std::optional<TickSchedule> schedule;
};

}  // namespace tavscr
