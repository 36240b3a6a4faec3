// The desktop's monitors, each as its rectangle in pixels of the desktop.
#pragma once

#include <windows.h>

#include <vector>

namespace tavscr {

std::vector<RECT> monitor_rectangles();  // the primary monitor's first

}  // namespace tavscr
