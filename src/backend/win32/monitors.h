// The desktop's monitors, each as its rectangle in pixels of the desktop, and the screen's frame.
#pragma once

#include <windows.h>

#include <vector>

namespace tavscr {

struct Monitor {
    HMONITOR handle;  // none for the whole screen, when Windows names no monitor
    RECT rectangle;
};

std::vector<Monitor> monitors();  // the primary monitor's first

// The primary display's frame in milliseconds, from its refresh rate.
int display_frame_ms();

}  // namespace tavscr
