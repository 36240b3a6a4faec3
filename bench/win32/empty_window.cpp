// The Windows saver's floor under the whole-program benchmark: a topmost full-screen window whose
// timer wakes as the saver's does at the defaults and does nothing.
// Usage: empty_window.exe [timer_int in ms, 10 when not given]
#include <windows.h>

#include <cwchar>

#include "backend/win32/monitors.h"
#include "core/sim/tick_schedule.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR arguments, int)
{
    const int tick_ms = arguments && *arguments ? static_cast<int>(std::wcstol(arguments, nullptr, 10)) : 10;
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = DefWindowProcW;
    window_class.hInstance = instance;
    window_class.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    window_class.lpszClassName = L"empty_window";
    RegisterClassW(&window_class);
    HWND window = CreateWindowExW(WS_EX_TOPMOST, window_class.lpszClassName, L"empty", WS_POPUP | WS_VISIBLE, 0, 0,
                                  GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr,
                                  instance, nullptr);
    const tavscr::WakeUps plan = tavscr::plan_wake_ups(tick_ms > 0 ? tick_ms : 10, tavscr::display_frame_ms());
    SetTimer(window, 1, static_cast<UINT>(plan.period_ms), nullptr);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}
