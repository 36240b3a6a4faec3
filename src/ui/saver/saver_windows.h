// The standalone saver on every screen: one Form1 each, all outputs of one saver session.
#pragma once

#include <QObject>
#include <cstdint>
#include <memory>
#include <vector>

#include "qt/session_timer.h"
#include "session/saver_session.h"
#include "settings/settings.h"
#include "sim/random_source.h"
#include "ui/saver/form1.h"
#include "ui/saver/tick_report.h"

class QScreen;

namespace tavscr {

class SaverWindows final : public QObject {
    Q_OBJECT

public:
    // Every screen's Form1, created hidden; the session starts with these settings and no timer.
    SaverWindows(const Settings& settings, RandomSource& random, QObject* parent = nullptr);

    SaverSession& session() { return saver_session; }
    void restart_timer();  // Timer1 afresh at the session's timer_int
    // Shows every window and grabs keyboard and pointer. From then on the windows follow the
    // screens: a screen that comes gets a window of its own, one that goes takes its window along.
    // After a window lost before that, it ends the saver instead.
    void show();

    std::vector<Form1*> windows() const;
    Form1& main_window() const;  // the one on the primary screen, which holds the grabs
    std::uint64_t tick_count() const { return ticks; }  // of all worlds together

signals:
    // The first key, click, wheel or movement on any window, or any window closed, unmapped or
    // minimised.
    void input_ends_saver();

private:
    Form1& add_window(QScreen& screen);
    void watch(QScreen* screen);
    void screens_changed();
    void follow_screens();
    void send_frames(int ticks_per_world);
    void end();

    SaverSession saver_session;
    SessionTimer Timer1;
    std::vector<std::unique_ptr<Form1>> savers;  // after the session, which they leave first
    OutputId next_id = 0;
    std::uint64_t ticks = 0;
    TickReport tick_report{[this] { return tick_count(); }};
    bool shown = false;
    bool follow_pending = false;
};

}  // namespace tavscr
