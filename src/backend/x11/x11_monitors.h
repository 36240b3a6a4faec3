// The monitors of an X screen as RandR describes them, and the news of their changes.
#pragma once

#include <vector>
#include <xcb/xcb.h>

#include "core/geometry/pixel_geometry.h"

namespace tavscr {

struct X11Monitor {
    xcb_atom_t name = XCB_ATOM_NONE;  // what a monitor is known by while its geometry changes
    PixelRect geometry;               // on the root window
    bool primary = false;
    xcb_window_t first_output = XCB_NONE;  // none for a monitor that no output shows (xrandr --setmonitor ... none)
};

class X11Monitors {
public:
    // Asks the server to tell of every change of the screen's monitors, where it has RandR 1.5.
    X11Monitors(xcb_connection_t* connection, const xcb_screen_t& screen);

    // The monitors as they are now; none at all when RandR has none to tell of.
    std::vector<X11Monitor> current() const;
    // The monitors as they are now, or the whole screen as one where RandR has none.
    std::vector<X11Monitor> current_or_screen() const;
    bool is_change(const xcb_generic_event_t& event) const;
    // The refresh of the mode the monitor's first output shows; 0 when unknown.
    double refresh_hz(const X11Monitor& monitor) const;

private:
    xcb_connection_t* connection;
    xcb_window_t root;
    PixelSize screen_size;
    bool has_monitors = false;
    int first_event = -1;
};

// The primary monitor, else the first; null for none.
const X11Monitor* primary_of(const std::vector<X11Monitor>& monitors);

// Milliseconds between two refreshes of the primary monitor, which paces every output's ticks.
int primary_frame_ms(const X11Monitors& monitors);

}  // namespace tavscr
