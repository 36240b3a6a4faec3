// The monitors, by EnumDisplayMonitors.
#include "win32/saver/monitors.h"

namespace tavscr {

namespace {

// Lists the monitors' rectangles: EnumDisplayMonitors calls add_monitor for each monitor, with the
// address of the caller's vector passed through the LPARAM.
BOOL CALLBACK add_monitor(HMONITOR monitor, HDC, LPRECT, LPARAM found)
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(monitor, &info)) {
        auto& rectangles = *reinterpret_cast<std::vector<RECT>*>(found);
        // Keeps the primary first whatever order the system reports.
        if (info.dwFlags & MONITORINFOF_PRIMARY)
            rectangles.insert(rectangles.begin(), info.rcMonitor);
        else
            rectangles.push_back(info.rcMonitor);
    }
    return TRUE;
}

}  // namespace

std::vector<RECT> monitor_rectangles()
{
    std::vector<RECT> rectangles;
    EnumDisplayMonitors(nullptr, nullptr, add_monitor, reinterpret_cast<LPARAM>(&rectangles));
    // Callers take the first element unchecked, so an empty result falls back to the primary
    // screen's size.
    if (rectangles.empty())
        rectangles.push_back({0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
    return rectangles;
}

}  // namespace tavscr
