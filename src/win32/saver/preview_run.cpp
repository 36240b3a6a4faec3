// The preview's run: no lock, no pointer, no input; the host's window is watched for its size and end.
#include "win32/saver/preview_run.h"

namespace tavscr {

namespace {

// A window of another process tells us nothing of its size, so it is looked at this often.
constexpr UINT host_watch_ms = 100;

}  // namespace

PreviewRun::PreviewRun(HINSTANCE instance, HWND host, const Settings& settings, RandomSource& random)
    : host(host), ticks(settings, random)
{
    SaverWindow::register_class(instance);
    windows.push_back(std::make_unique<SaverWindow>(instance, host, *this));
}

int PreviewRun::run()
{
    // The constructor returns no result, so a child window that could not be made is noticed here,
    // before the timers start.
    if (!windows.front()->handle())
        return no_host_window;
    ticks.start(windows.front()->handle());
    ticks.reset_cur_n(windows);
    ticks.init_creatures(windows);
    // Without a window, SetTimer chooses the id itself and posts WM_TIMER to this thread with a
    // null hwnd; the loop recognises its own timer by both.
    const UINT_PTR watch = SetTimer(nullptr, 0, host_watch_ms, nullptr);

    MSG message;
    // Ends on WM_QUIT, which gives 0, and on an error, which gives -1.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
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

void PreviewRun::wake_up()
{
    ticks.wake_up(windows);
}

void PreviewRun::resized(SaverWindow& window)
{
    ticks.follow_size(window);
}

void PreviewRun::window_destroyed()
{
    end();
}

void PreviewRun::follow_host()
{
    if (!IsWindow(host)) {
        end();
        return;
    }
    RECT client{};
    RECT shown{};
    GetClientRect(host, &client);
    // Client rectangles start at 0, 0, so right and bottom are the width and height. A host grown
    // from 150 to 200 wide differs here, and the child is moved to fill it; equal sizes cause no
    // repaint.
    GetClientRect(windows.front()->handle(), &shown);
    if (client.right != shown.right || client.bottom != shown.bottom)
        MoveWindow(windows.front()->handle(), 0, 0, client.right, client.bottom, TRUE);
}

void PreviewRun::end()
{
    // Both the child's destruction and the watch on the host can lead here; only the first stops
    // the ticks and posts the quit message.
    if (ended)
        return;
    ended = true;
    ticks.stop();
    PostQuitMessage(0);
}

int run_preview(HINSTANCE instance, std::optional<std::uintptr_t> host, const Settings& settings,
                RandomSource& random)
{
    const HWND window = host ? reinterpret_cast<HWND>(*host) : nullptr;
    // Checked before anything is built, so a missing or dead host gives exit code 1 without a
    // window being made.
    if (!window || !IsWindow(window))
        return PreviewRun::no_host_window;
    PreviewRun preview(instance, window, settings, random);
    return preview.run();
}

}  // namespace tavscr
