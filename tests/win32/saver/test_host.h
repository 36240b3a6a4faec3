// What the test programs that stand in for another program's window share: their window, the
// program they start, their way of failing.
#pragma once

#include <windows.h>

#include <cstdio>
#include <string>

namespace test_host {

[[noreturn]] inline void fail(const char* what)
{
    std::printf("FAIL: %s\n", what);
    std::fflush(stdout);
    ExitProcess(1);
}

// A top-level window of this program, named after its class, shown as show_command says.
inline HWND make_window(const wchar_t* name, int show_command)
{
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = DefWindowProcW;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    window_class.lpszClassName = name;
    RegisterClassW(&window_class);
    HWND window = CreateWindowExW(0, name, name, WS_OVERLAPPEDWINDOW, 40, 40, 360, 280, nullptr, nullptr,
                                  window_class.hInstance, nullptr);
    if (!window)
        fail("no window");
    ShowWindow(window, show_command);
    return window;
}

// The program with these arguments, as a process of its own.
inline PROCESS_INFORMATION start(const wchar_t* program, const std::wstring& arguments)
{
    std::wstring command = L"\"" + std::wstring(program) + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        fail("the program did not start");
    return process;
}

}  // namespace test_host
