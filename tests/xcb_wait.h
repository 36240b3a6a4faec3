// For tests that make X windows with xcb: waiting for the server.
#pragma once

#include <cstdlib>
#include <xcb/xcb.h>

namespace tavscr {

// Until the first Expose: the window is on the screen, drawn on and read back from there.
inline void wait_for_expose(xcb_connection_t* connection)
{
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const bool exposed = (event->response_type & 0x7F) == XCB_EXPOSE;
        std::free(event);
        if (exposed)
            return;
    }
}

// Until the server has handled every request sent so far.
inline void sync_with_server(xcb_connection_t* connection)
{
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

}  // namespace tavscr
