// A host of a preview, as Windows' settings window is one: runs the saver with /p and its window's
// handle, checks that the saver's child follows the window's client area and that no click or key
// there ends it, then destroys the window and checks that the saver ends with exit code 0. Prints
// each finding; exit code 1 on the first fault.
//   preview_host.exe PROGRAM [--no-input]   (no click or key: for a host that a saver covers)
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "test_host.h"

namespace {

using test_host::fail;

// Under Wine a program's first window may wait some 10 s for Wine's services.
constexpr DWORD first_window_ms = 60000;
constexpr DWORD change_ms = 10000;

// Handles this program's messages until the test holds or the time is up.
bool pump_until(const std::function<bool()>& holds, DWORD timeout_ms)
{
    const ULONGLONG deadline = GetTickCount64() + timeout_ms;
    while (!holds()) {
        if (GetTickCount64() > deadline)
            return false;
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(20);
    }
    return true;
}

// Whether the child covers the host's client area exactly, from its top left corner.
bool covers_client(HWND host, HWND child)
{
    RECT client{};
    RECT shown{};
    POINT corner{0, 0};
    GetClientRect(host, &client);
    ClientToScreen(host, &corner);
    GetWindowRect(child, &shown);
    return shown.left == corner.x && shown.top == corner.y && shown.right - shown.left == client.right &&
           shown.bottom - shown.top == client.bottom;
}

void report_size(const char* when, HWND host, HWND child)
{
    RECT client{};
    RECT shown{};
    GetClientRect(host, &client);
    GetWindowRect(child, &shown);
    std::printf("%s: host client %ldx%ld, preview %ldx%ld\n", when, client.right, client.bottom,
                shown.right - shown.left, shown.bottom - shown.top);
}

// A click and a key in the middle of the host's client area, through the system's input queue.
void click_and_type_into(HWND host)
{
    RECT client{};
    GetClientRect(host, &client);
    POINT middle{client.right / 2, client.bottom / 2};
    ClientToScreen(host, &middle);
    SetForegroundWindow(host);
    SetCursorPos(middle.x, middle.y);
    INPUT inputs[4]{};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    inputs[2].type = inputs[3].type = INPUT_KEYBOARD;
    inputs[2].ki.wVk = inputs[3].ki.wVk = 'A';
    inputs[3].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(4, inputs, sizeof inputs[0]);
}

bool still_running(HANDLE process)
{
    DWORD code = 0;
    return GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    const bool with_input = argc == 2;
    if (argc != 2 && !(argc == 3 && std::wstring(argv[2]) == L"--no-input")) {
        std::printf("usage: preview_host PROGRAM [--no-input]\n");
        return 2;
    }
    // Shown without taking the foreground, which would end a saver that runs.
    HWND host = test_host::make_window(L"preview host", SW_SHOWNA);
    const PROCESS_INFORMATION preview =
        test_host::start(argv[1], L"/p " + std::to_wstring(reinterpret_cast<std::uintptr_t>(host)));

    HWND child = nullptr;
    if (!pump_until([&] { return (child = GetWindow(host, GW_CHILD)) != nullptr; }, first_window_ms))
        fail("the saver made no child in the host's window");
    DWORD owner = 0;
    GetWindowThreadProcessId(child, &owner);
    std::printf("child of process %lu, the saver is %lu\n", owner, preview.dwProcessId);
    if (owner != preview.dwProcessId)
        fail("the child is not the saver's");
    pump_until([&] { return covers_client(host, child); }, change_ms);
    report_size("at the start", host, child);
    if (!covers_client(host, child))
        fail("the preview does not cover the host's client area");

    // Smaller, then larger than at the start, then the width alone, then the height alone.
    for (const SIZE size : {SIZE{220, 170}, SIZE{500, 400}, SIZE{380, 400}, SIZE{380, 290}}) {
        SetWindowPos(host, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        pump_until([&] { return covers_client(host, child); }, change_ms);
        report_size("resized", host, child);
        if (!covers_client(host, child))
            fail("the preview did not follow the host's new size");
    }
    if (with_input) {
        click_and_type_into(host);
        // What would end it has a second to do so.
        pump_until([] { return false; }, 1000);
    }
    if (!still_running(preview.hProcess))
        fail("the saver ended while its host's window was there");
    if (with_input)
        std::printf("still running after a click and a key in the host's window\n");

    DestroyWindow(host);
    if (WaitForSingleObject(preview.hProcess, change_ms) != WAIT_OBJECT_0)
        fail("the saver still runs after its host's window was destroyed");
    DWORD code = 1;
    GetExitCodeProcess(preview.hProcess, &code);
    std::printf("the saver ended with exit code %lu\n", code);
    if (code != 0)
        fail("the saver's exit code is not 0");
    std::printf("PASS\n");
    return 0;
}
