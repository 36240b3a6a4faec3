// The saver session's wake-ups on Qt's event loop.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "session/saver_session.h"

namespace tavscr {

class SessionTimer final : public QObject {
    Q_OBJECT

public:
    explicit SessionTimer(SaverSession& session, QObject* parent = nullptr);

    // The session's timer afresh at its timer_int, from now; none when it has no interval.
    void restart();
    void stop();
    int interval() const { return timer.isActive() ? interval_ms : 0; }  // the timer_int it runs at

signals:
    void frame_drawn(int ticks);  // a wake-up ran this many ticks per world: what they drew is to be sent

private:
    void wake_up();

    SaverSession& session;
    QTimer timer;
    QElapsedTimer clock;  // the session's time, from this timer's making
    int interval_ms = 0;
};

}  // namespace tavscr
