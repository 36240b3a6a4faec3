// The saver window's messages: its background, its input, its size, the monitors and its end.
#include "backend/win32/saver_window.h"

#include <windowsx.h>

#include <utility>

namespace tavscr {

namespace {

constexpr wchar_t class_name[] = L"tavscr Form1";
constexpr wchar_t caption[] = L"タボリンスクリーンセーバー";
// The focus is taken on a message of its own, posted once the windows show: Wine stamps its request
// for the X input focus with the time of the last message the thread took, and the X server refuses
// a request older than the focus's last change, such as another program's window taking the focus
// from the settings dialog as it closed.
constexpr UINT take_focus_message = WM_APP;

}  // namespace

void SaverWindow::register_class(HINSTANCE instance)
{
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    // Its surface keeps one DC: fetching a DC each frame costs Wine server round trips.
    window_class.style = CS_OWNDC;
    window_class.lpfnWndProc = window_procedure;
    window_class.hInstance = instance;
    window_class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    window_class.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    window_class.lpszClassName = class_name;
    RegisterClassExW(&window_class);
}

SaverWindow::SaverWindow(HINSTANCE instance, const RECT& monitor, SaverSession& session, OutputId output,
                         SaverWindowEvents& events)
    : session(session), output_id(output), events(events)
{
    window = CreateWindowExW(WS_EX_TOPMOST, class_name, caption, WS_POPUP, monitor.left, monitor.top,
                             monitor.right - monitor.left, monitor.bottom - monitor.top, nullptr, nullptr,
                             instance, this);
    drawn_surface.emplace(window);
}

SaverWindow::SaverWindow(HINSTANCE instance, HWND parent, SaverSession& session, OutputId output,
                         SaverWindowEvents& events)
    : session(session), output_id(output), events(events)
{
    RECT client{};
    GetClientRect(parent, &client);
    window = CreateWindowExW(0, class_name, caption, WS_CHILD | WS_VISIBLE | WS_DISABLED, 0, 0, client.right,
                             client.bottom, parent, nullptr, instance, this);
    if (window)
        drawn_surface.emplace(window);
}

SaverWindow::~SaverWindow()
{
    // Going with us, it has nobody to tell.
    if (HWND going = detach())
        DestroyWindow(going);
}

HWND SaverWindow::detach()
{
    if (window)
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    return std::exchange(window, nullptr);
}

void SaverWindow::show()
{
    ShowWindow(window, SW_SHOWNA);
}

void SaverWindow::take_focus()
{
    PostMessageW(window, take_focus_message, 0, 0);
}

LRESULT CALLBACK SaverWindow::window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lparam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    auto* saver = reinterpret_cast<SaverWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!saver || !saver->drawn_surface)
        return DefWindowProcW(window, message, wparam, lparam);
    return saver->handle_message(message, wparam, lparam);
}

LRESULT SaverWindow::handle_message(UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_ERASEBKGND:
        paint_background(reinterpret_cast<HDC>(wparam));
        return 1;
    case WM_PAINT: {
        // Nothing is kept to repaint: an uncovered area shows the background only.
        PAINTSTRUCT paint;
        if (BeginPaint(window, &paint) && paint.fErase)
            paint_background(paint.hdc);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        end_if(session.key());
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        session.button_pressed(output_id);
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        end_if(session.button_released(output_id));
        return 0;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
        end_if(session.wheel());
        return 0;
    case WM_MOUSEMOVE: {
        POINT at{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
        ClientToScreen(window, &at);
        const double twips = drawn_surface->twips_per_pixel();
        end_if(session.moved((at.x - GetSystemMetrics(SM_XVIRTUALSCREEN)) * twips,
                             (at.y - GetSystemMetrics(SM_YVIRTUALSCREEN)) * twips));
        return 0;
    }
    case WM_ACTIVATEAPP:
        // Another program's window took the foreground and with it the keys, and it may stack above
        // ours: the saver ends as on input. Not while hidden: the settings dialog, closing, hands the
        // foreground to the window below it, and the saver takes it back once shown.
        if (!wparam && IsWindowVisible(window))
            end_if(session.window_lost());
        return 0;
    case take_focus_message:
        SetForegroundWindow(window);
        SetFocus(window);
        return 0;
    case WM_SIZE:
        drawn_surface->resize();
        session.output_resized(output_id);
        return 0;
    case WM_DISPLAYCHANGE:
        events.displays_changed();
        return 0;
    case WM_DESTROY:
        detach();
        end_if(session.window_lost());
        return 0;
    case WM_CLOSE:
        // Only the system closes it (a log-off, a task manager): the saver ends as on input.
        end_if(session.window_lost());
        return 0;
    default:
        return DefWindowProcW(window, message, wparam, lparam);
    }
}

void SaverWindow::end_if(bool session_ended)
{
    if (session_ended)
        events.saver_ended();
}

void SaverWindow::paint_background(HDC dc)
{
    RECT client;
    GetClientRect(window, &client);
    if (HBRUSH brush = CreateSolidBrush(drawn_surface->background())) {
        FillRect(dc, &client, brush);
        DeleteObject(brush);
    }
}

}  // namespace tavscr
