// The saver session and its display driven from Qt's event loop, while a dialog or the help window runs.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include "core/session/dialog_module.h"

namespace tavscr {

// As Qt's loop is about to wait, the display sends what is queued (before_wait); once its descriptor
// is readable, and before each of the session's wake-ups, the display reads what came (after_wait):
// exactly one after_wait for every before_wait, in nested loops too. The session's ticks run at its
// next wake-up, on the session's clock (session/session_clock.h).
class HiddenSaverLoop final : public QObject {
    Q_OBJECT

public:
    explicit HiddenSaverLoop(HiddenSaver saver, QObject* parent = nullptr);
    ~HiddenSaverLoop() override;  // leaves the display as after a wait, for the next loop to drive

    // The dialog gave timer_int a new value: the session's timer starts afresh at it, now.
    void restart_timer();

signals:
    void ended();  // once: the session ended on the display's events

private:
    void wait_begins();
    bool finish_wait();  // false when no wait was begun
    void wait_over();
    void wake_up();
    void plan_wake_up();

    HiddenSaver saver;
    QSocketNotifier notifier;
    QTimer timer;
    bool waiting = false;  // between a before_wait and its after_wait
};

}  // namespace tavscr
