// The screen of the program's own X connection that DISPLAY names.
#pragma once

#include <xcb/xcb.h>

namespace tavscr {

// The screen DISPLAY names (":0.1" is the second), else the first; never null on a usable connection.
const xcb_screen_t* display_screen(xcb_connection_t* connection);

}  // namespace tavscr
