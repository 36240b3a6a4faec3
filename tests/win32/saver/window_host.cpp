// A window of another process beside the saver: shown and made the foreground window, as a program
// that pops up while the saver runs, or as Windows' settings window that starts the saver. Given a
// program, it runs it and prints what it saw until that ends; exit code 1 on a fault of its own.
//   window_host.exe                   (its window in the foreground for a few seconds, then it ends)
//   window_host.exe PROGRAM SWITCH    (PROGRAM SWITCH, with the window's handle after a SWITCH ending in ":")
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "test_host.h"

namespace {

using test_host::fail;

constexpr DWORD foreground_ms = 5000;
// The test's own input ends the program long before this.
constexpr DWORD program_ms = 120000;

// What the program has shown so far: its settings dialog and whom it belongs to, its saver.
struct Seen {
    HWND host;
    DWORD process;
    bool dialog = false;
    HWND dialog_owner = nullptr;
    bool host_enabled_under_dialog = true;
    bool saver = false;
};

BOOL CALLBACK look_at(HWND window, LPARAM seen_so_far)
{
    auto& seen = *reinterpret_cast<Seen*>(seen_so_far);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != seen.process || !IsWindowVisible(window))
        return TRUE;
    wchar_t class_name[64] = {};
    GetClassNameW(window, class_name, 64);
    if (std::wstring(class_name) == L"tavscr Form1") {
        seen.saver = true;
    } else if (!seen.dialog) {
        seen.dialog = true;
        seen.dialog_owner = GetWindow(window, GW_OWNER);
        seen.host_enabled_under_dialog = IsWindowEnabled(seen.host);
    }
    return TRUE;
}

// Handles this program's messages, as a window that another process's dialog belongs to must,
// until the process ends or the time is up; true when it ended.
bool pump_until_end(HANDLE process, DWORD timeout_ms, Seen* seen)
{
    const ULONGLONG deadline = GetTickCount64() + timeout_ms;
    while (GetTickCount64() < deadline) {
        if (seen)
            EnumWindows(look_at, reinterpret_cast<LPARAM>(seen));
        if (MsgWaitForMultipleObjects(process ? 1 : 0, &process, FALSE, 20, QS_ALLINPUT) == WAIT_OBJECT_0)
            return true;
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return false;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 1 && argc != 3) {
        std::printf("usage: window_host [PROGRAM SWITCH]\n");
        return 2;
    }
    HWND host = test_host::make_window(L"window host", SW_SHOW);
    SetForegroundWindow(host);
    if (argc == 1) {
        pump_until_end(nullptr, foreground_ms, nullptr);
        std::printf("foreground: %s\n", GetForegroundWindow() == host ? "yes" : "no");
        return 0;
    }
    std::wstring switches = argv[2];
    if (switches.ends_with(L':'))
        switches += std::to_wstring(reinterpret_cast<std::uintptr_t>(host));
    const PROCESS_INFORMATION program = test_host::start(argv[1], switches);
    Seen seen{host, program.dwProcessId};
    if (!pump_until_end(program.hProcess, program_ms, &seen)) {
        TerminateProcess(program.hProcess, 1);
        fail("the program still ran at the time limit");
    }
    DWORD code = 1;
    GetExitCodeProcess(program.hProcess, &code);
    const char* dialog = !seen.dialog ? "none" : seen.dialog_owner == host ? "owned by the host" : "not owned by the host";
    std::printf("dialog: %s\n", dialog);
    std::printf("host enabled under the dialog: %s\n", seen.host_enabled_under_dialog ? "yes" : "no");
    std::printf("saver shown: %s\n", seen.saver ? "yes" : "no");
    std::printf("host enabled after: %s\n", IsWindowEnabled(host) ? "yes" : "no");
    std::printf("exit code: %lu\n", code);
    return 0;
}
