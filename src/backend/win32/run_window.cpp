// The session's timer on Windows' timer, whose ticks come only about every 15.6 ms.
#include "backend/win32/run_window.h"

#include <chrono>
#include <utility>

namespace tavscr {

namespace {

constexpr wchar_t class_name[] = L"tavscr run";
constexpr UINT_PTR timer1 = 1;
constexpr UINT follow_up_message = WM_APP;

std::int64_t steady_ms()
{
    using namespace std::chrono;
    // The steady clock never runs backwards, so setting the system's time can't disturb the
    // session's ticks.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

RunWindow::RunWindow(HINSTANCE instance, SaverSession& session, RunEvents& events)
    : session(session), events(events)
{
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = window_procedure;
    window_class.hInstance = instance;
    window_class.lpszClassName = class_name;
    RegisterClassExW(&window_class);  // fails harmlessly when a run before registered it
    // The last argument comes back in WM_NCCREATE, where window_procedure stores it as the
    // window's link to this object.
    window = CreateWindowExW(0, class_name, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, this);
}

RunWindow::~RunWindow()
{
    if (window) {
        // The link is cut first, so messages sent while the window is being destroyed go to
        // DefWindowProcW and not to an object on its way out.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        DestroyWindow(std::exchange(window, nullptr));
    }
}

void RunWindow::restart_timer()
{
    session.start_timer(steady_ms());
    if (const auto period = session.wake_period_ms()) {
        timer_runs = true;
        // Setting a timer with an id already in use replaces it, so a running timer needs no stop
        // before it restarts.
        SetTimer(window, timer1, static_cast<UINT>(*period), nullptr);
    } else {
        stop_timer();
    }
}

void RunWindow::stop_timer()
{
    // The flag makes a repeated stop harmless, as when end_run() follows a session that had no
    // period.
    if (std::exchange(timer_runs, false))
        KillTimer(window, timer1);
}

void RunWindow::end_run()
{
    stop_timer();
    PostQuitMessage(0);
}

void RunWindow::post_follow_up()
{
    if (!std::exchange(follow_up_posted, true))
        PostMessageW(window, follow_up_message, 0, 0);
}

void RunWindow::wake_up()
{
    // The session gets the time itself, since Windows merges late timer messages and counting them
    // would lose ticks. Only afterwards is the frame reported, so that what was just drawn gets
    // sent.
    session.woke_at(steady_ms());
    events.frame_drawn();
}

LRESULT CALLBACK RunWindow::window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lparam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    auto* run = reinterpret_cast<RunWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // The pointer is null until WM_NCCREATE has stored it and again once the destructor has
    // cleared it; such messages take the default path.
    if (run && message == WM_TIMER && wparam == timer1) {
        run->wake_up();
        return 0;
    }
    if (run && message == follow_up_message) {
        // Cleared before the call, so a request made during follow_up() posts a new message and
        // isn't swallowed.
        run->follow_up_posted = false;
        run->events.follow_up();
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace tavscr
