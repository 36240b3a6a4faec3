// The monitors, by EnumDisplayMonitors, and the refresh rate, by the screen's DC.
#include "backend/win32/monitors.h"

#include "core/sim/tick_schedule.h"

namespace tavscr {

namespace {

// found carries the address of the vector in monitors(), which outlives the enumeration because
// EnumDisplayMonitors returns only after its last callback.
BOOL CALLBACK add_monitor(HMONITOR monitor, HDC, LPRECT, LPARAM found)
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(monitor, &info)) {
        auto& all = *reinterpret_cast<std::vector<Monitor>*>(found);
        // The primary goes to the front wherever the enumeration meets it: B, A (primary), C ends
        // as A, B, C.
        if (info.dwFlags & MONITORINFOF_PRIMARY)
            all.insert(all.begin(), {monitor, info.rcMonitor});
        else
            all.push_back({monitor, info.rcMonitor});
    }
    // FALSE would stop the enumeration, so a monitor whose info can't be read is passed over and
    // the rest are still listed.
    return TRUE;
}

}  // namespace

std::vector<Monitor> monitors()
{
    std::vector<Monitor> all;
    EnumDisplayMonitors(nullptr, nullptr, add_monitor, reinterpret_cast<LPARAM>(&all));
    // The list is never returned empty, so callers may take its front().
    if (all.empty())
        all.push_back({nullptr, {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}});
    return all;
}

int display_frame_ms()
{
    HDC screen = GetDC(nullptr);
    const int hz = screen ? GetDeviceCaps(screen, VREFRESH) : 0;
    if (screen)
        ReleaseDC(nullptr, screen);
    return frame_ms_at(hz > 1 ? hz : 0);  // 0 and 1 stand for the hardware's default
}

}  // namespace tavscr
