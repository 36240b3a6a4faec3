// Events of a foreign window: selected on it by us, read by the program's loop.
#include "backend/x11/host_window.h"

#include <xcb/xcb.h>

#include "backend/x11/x11_connection.h"
#include "backend/x11/xcb_reply.h"

namespace tavscr {

HostWindow::HostWindow(xcb_connection_t* connection, std::uint32_t window)
    : connection(connection), window(window != 0 ? window : display_screen(connection)->root)
{
    // Selecting first means no resize or destruction can slip in between the size read and the events.
    found = select_events() && read_size();
}

bool HostWindow::select_events()
{
    auto attributes = take_reply(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr));
    // An input-only window takes no drawing: every point would come back as an error.
    if (!attributes || attributes->_class == XCB_WINDOW_CLASS_INPUT_ONLY)
        return false;
    const std::uint32_t mask =
        attributes->your_event_mask | XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_EXPOSURE;
    auto error = take_reply(xcb_request_check(
        connection, xcb_change_window_attributes_checked(connection, window, XCB_CW_EVENT_MASK, &mask)));
    return !error;
}

bool HostWindow::read_size()
{
    auto geometry =
        take_reply(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!geometry)
        return false;
    pixels = {geometry->width, geometry->height};
    return true;
}

void HostWindow::handle(const xcb_generic_event_t& event, Listener& listener)
{
    switch (event.response_type & 0x7f) {
    case XCB_CONFIGURE_NOTIFY: {
        const auto& configure = reinterpret_cast<const xcb_configure_notify_event_t&>(event);
        const PixelSize now{configure.width, configure.height};
        if (configure.window == window && now != pixels) {
            pixels = now;
            listener.resized(pixels);
        }
        break;
    }
    case XCB_EXPOSE: {
        const auto& expose = reinterpret_cast<const xcb_expose_event_t&>(event);
        if (expose.window == window)
            listener.exposed({expose.x, expose.y, expose.width, expose.height});
        break;
    }
    case XCB_DESTROY_NOTIFY:
        if (reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window == window)
            listener.window_destroyed();
        break;
    default:
        break;
    }
}

}  // namespace tavscr
