// A window that another program owns, seen through our own xcb connection: its size, exposures and end.
#pragma once

#include <cstdint>
#include <xcb/xcb.h>

#include "core/geometry/pixel_geometry.h"

namespace tavscr {

class HostWindow {
public:
    // What the window's events tell, as the loop reads them.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void resized(PixelSize pixels) = 0;
        virtual void exposed(PixelRect area) = 0;
        virtual void window_destroyed() = 0;
    };

    // Window 0 is the root window of DISPLAY's screen. Adds structure and exposure events to what
    // this connection already selects on it; other clients keep their own selections.
    HostWindow(xcb_connection_t* connection, std::uint32_t window);

    bool exists() const { return found; }  // false when the id names no window that shows anything
    std::uint32_t id() const { return window; }
    PixelSize size() const { return pixels; }  // as the X server reports it

    // Tells the listener what this event says about the window; other windows' events say nothing.
    void handle(const xcb_generic_event_t& event, Listener& listener);

private:
    bool select_events();
    bool read_size();

    xcb_connection_t* connection;
    std::uint32_t window;
    PixelSize pixels;
    bool found = false;
};

}  // namespace tavscr
