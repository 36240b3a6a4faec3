// The preview's run: no lock, no pointer, no input; the host's window is watched for its size and end.
#include "backend/win32/preview_run.h"

#include "backend/win32/monitors.h"

namespace tavscr {

namespace {

// A window of another process tells us nothing of its size, so it is looked at this often.
constexpr UINT host_watch_ms = 100;
constexpr OutputId the_child = 0;

}  // namespace

// The child window refers to the session, so its member is declared last and is destroyed first,
// while the session still exists.
PreviewRun::PreviewRun(HINSTANCE instance, HWND host, const Settings& settings, RandomSource& random)
    : host(host), saver(settings, random, display_frame_ms(), nullptr), run_window(instance, saver, *this)
{
    SaverWindow::register_class(instance);
    window = std::make_unique<SaverWindow>(instance, host, saver, the_child, *this);
    // Without a handle the child has no surface to hand over; run() then returns before anything
    // draws.
    if (window->handle())
        saver.output_added(the_child, window->surface());
}

int PreviewRun::run()
{
    if (!window->handle())
        return no_host_window;
    run_window.restart_timer();
    saver.reset_cur_n();
    saver.init_creatures();
    // With no window given, Windows picks the timer's id itself, so the returned value is what the
    // loop must compare with.
    const UINT_PTR watch = SetTimer(nullptr, 0, host_watch_ms, nullptr);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // This timer belongs to the thread and has neither window nor callback, so dispatching its
        // message would reach nobody.
        if (message.message == WM_TIMER && !message.hwnd && message.wParam == watch) {
            follow_host();
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    KillTimer(nullptr, watch);
    return 0;
}

void PreviewRun::frame_drawn()
{
    window->surface().send_points();
}

void PreviewRun::saver_ended()
{
    run_window.end_run();
}

void PreviewRun::follow_host()
{
    // Polling notices the host's end even if no message tells of it.
    if (!IsWindow(host)) {
        if (saver.window_lost())
            saver_ended();
        return;
    }
    RECT client{};
    RECT shown{};
    GetClientRect(host, &client);
    GetClientRect(window->handle(), &shown);
    // Client rectangles start at 0, 0, so right and bottom are the width and height. Moving only
    // on a difference avoids a repaint at every look; the move's WM_SIZE then updates the surface
    // and the session.
    if (client.right != shown.right || client.bottom != shown.bottom)
        MoveWindow(window->handle(), 0, 0, client.right, client.bottom, TRUE);
}

int run_preview(HINSTANCE instance, std::optional<std::uintptr_t> host, const Settings& settings,
                RandomSource& random)
{
    const HWND window = host ? reinterpret_cast<HWND>(*host) : nullptr;
    // A missing or stale handle ends here, before any session or window is made.
    if (!window || !IsWindow(window))
        return PreviewRun::no_host_window;
    PreviewRun preview(instance, window, settings, random);
    return preview.run();
}

}  // namespace tavscr
