// What a monitor that changes its size does to the saver's windows, as another program under Wine
// can do it: each saver window is shrunk to a quarter, then hears that the displays changed, as
// Windows tells every top-level window. Exit code 1 when there was no saver window to tell.
#include <windows.h>

#include <string_view>
#include <vector>

#include "test_host.h"

namespace {

BOOL CALLBACK add_saver_window(HWND window, LPARAM found)
{
    wchar_t class_name[64] = {};
    GetClassNameW(window, class_name, 64);
    if (IsWindowVisible(window) && std::wstring_view(class_name) == L"tavscr Form1")
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
    return TRUE;
}

}  // namespace

int main()
{
    std::vector<HWND> savers;
    EnumWindows(add_saver_window, reinterpret_cast<LPARAM>(&savers));
    if (savers.empty())
        test_host::fail("no saver window");
    for (HWND saver : savers) {
        RECT was{};
        GetWindowRect(saver, &was);
        SetWindowPos(saver, nullptr, was.left, was.top, (was.right - was.left) / 2, (was.bottom - was.top) / 2,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    Sleep(500);
    const LPARAM screen = MAKELPARAM(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    for (HWND saver : savers)
        SendMessageW(saver, WM_DISPLAYCHANGE, 32, screen);
    return 0;
}
