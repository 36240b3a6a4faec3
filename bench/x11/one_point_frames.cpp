// The price of a frame on X11 without a toolkit: one thread, xcb alone, and the saver's own drawing
// on the root window with one pixel changed per tick. Its wake-ups follow the saver's plan: once per
// display frame, running the ticks that fell due.
// Usage: one_point_frames [interval in ms, 10 when not given]
#include <poll.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "backend/x11/x11_window_surface.h"
#include "core/geometry/pixel_geometry.h"
#include "one_point_ticks.h"

namespace {

constexpr int frame_ms = 16;  // what the saver plans with where the screen reports no rate, as Xvfb

// Sleeps until the deadline or the connection's next packet, then drops what came.
bool wait_for_events(xcb_connection_t* connection, std::int64_t deadline_ms)
{
    pollfd socket{xcb_get_file_descriptor(connection), POLLIN, 0};
    const auto timeout = static_cast<int>(std::max<std::int64_t>(0, deadline_ms - now_ms()));
    if (poll(&socket, 1, timeout) > 0)
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection))
            std::free(event);
    return !xcb_connection_has_error(connection);
}

}  // namespace

int main(int argc, char** argv)
{
    const int interval = argc > 1 ? std::max(1, std::stoi(argv[1])) : 10;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fputs("one_point_frames: no X display\n", stderr);
        return 1;
    }
    const xcb_screen_t& screen = *xcb_setup_roots_iterator(xcb_get_setup(connection)).data;

    constexpr double twips_per_pixel = 1;
    tavscr::X11WindowSurface drawing(connection, screen.root,
                                     tavscr::PixelSize{screen.width_in_pixels, screen.height_in_pixels},
                                     twips_per_pixel);
    drawing.set_background(tavscr::make_color(0, 0, 0));
    OnePointTicks ticks(interval, frame_ms);
    while (wait_for_events(connection, ticks.next_wake_up_ms())) {
        if (!ticks.due())
            continue;
        ticks.draw(drawing);
        drawing.flush();
    }
    return 0;
}
