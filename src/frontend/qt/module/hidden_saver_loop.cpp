// The hidden saver's waits and wake-ups on Qt's event loop.
#include "frontend/qt/module/hidden_saver_loop.h"

#include <QAbstractEventDispatcher>
#include <algorithm>
#include <limits>

#include "core/session/saver_display.h"
#include "core/session/saver_session.h"
#include "core/session/session_clock.h"
#include "frontend/qt/module/descriptor_ready.h"

namespace tavscr {

// Fits the display's before_wait and after_wait around the sleeps of Qt's event loop. The
// dispatcher's aboutToBlock opens a wait; a readable descriptor, the timer, a restart or
// destruction closes it, with the waiting flag keeping the pairs matched. A timer wake-up then
// runs the session, sends frames and plans the next.
HiddenSaverLoop::HiddenSaverLoop(HiddenSaver saver, QObject* parent)
    : QObject(parent), saver(saver), notifier(saver.display.fd(), QSocketNotifier::Read)
{
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &HiddenSaverLoop::wait_begins);
    connect(&notifier, &QSocketNotifier::activated, this, &HiddenSaverLoop::wait_over);
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &HiddenSaverLoop::wake_up);
    plan_wake_up();
}

HiddenSaverLoop::~HiddenSaverLoop()
{
    // Not wait_over, so that ended is not emitted during destruction.
    finish_wait();
}

void HiddenSaverLoop::restart_timer()
{
    wait_over();
    saver.session.start_timer(steady_clock_ms());
    plan_wake_up();
}

void HiddenSaverLoop::wait_begins()
{
    // A nested loop may block while a wait is still open.
    if (waiting || saver.session.ended())
        return;
    saver.display.before_wait();
    waiting = true;
}

bool HiddenSaverLoop::finish_wait()
{
    if (!waiting)
        return false;
    waiting = false;
    // Asked afresh, since the timer can end a wait with nothing to read.
    saver.display.after_wait(ready_to_read(saver.display.fd()));
    return true;
}

void HiddenSaverLoop::wait_over()
{
    // Once the session has ended no new wait begins, so ended cannot be emitted twice.
    if (!finish_wait() || !saver.session.ended())
        return;
    // The display is left as after a wait; nothing of the saver runs any more.
    timer.stop();
    notifier.setEnabled(false);
    emit ended();
}

void HiddenSaverLoop::wake_up()
{
    wait_over();
    saver.session.woke_at(steady_clock_ms());
    saver.display.send_frames();
    plan_wake_up();
}

void HiddenSaverLoop::plan_wake_up()
{
    const auto next = saver.session.next_wake_up();
    if (!next) {
        timer.stop();
        return;
    }
    const std::int64_t wait_ms = *next - steady_clock_ms();
    // An overdue wake-up fires at once: due at 1000, now 1016, -16 becomes 0.
    timer.start(static_cast<int>(std::clamp<std::int64_t>(wait_ms, 0, std::numeric_limits<int>::max())));
}

}  // namespace tavscr
