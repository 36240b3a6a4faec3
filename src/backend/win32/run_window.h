// A run's message-only window: the session's timer on it, and follow-ups posted to it for later.
#pragma once

#include <windows.h>

#include "core/session/saver_session.h"

namespace tavscr {

// What the run window hands to the run around it.
class RunEvents {
public:
    virtual ~RunEvents() = default;

    virtual void frame_drawn() = 0;  // a wake-up's ticks ran: what they drew is to be sent
    virtual void follow_up() {}      // what post_follow_up asked for, from the message loop
};

// Its messages come through any loop of the thread, the settings dialog's too, so the hidden saver
// ticks under the dialog; being no window on the screen, it lives as long as the run, whatever
// monitors come and go.
class RunWindow {
public:
    RunWindow(HINSTANCE instance, SaverSession& session, RunEvents& events);
    RunWindow(const RunWindow&) = delete;
    RunWindow& operator=(const RunWindow&) = delete;
    ~RunWindow();

    // The session's timer afresh at its timer_int, from now; or none when it has none.
    void restart_timer();
    void stop_timer();
    void end_run();  // no more wake-ups, and the thread's message loop ends
    // Once, however often it is asked for before the loop comes to it.
    void post_follow_up();

private:
    static LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    void wake_up();

    SaverSession& session;
    RunEvents& events;
    HWND window = nullptr;
    bool timer_runs = false;
    bool follow_up_posted = false;
};

}  // namespace tavscr
