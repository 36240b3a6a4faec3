// Events of a foreign window: Qt selects none on it and reads its geometry as 0x0, so ask the server.
#include "x11/host_window.h"

#include <QCoreApplication>
#include <cstdlib>
#include <xcb/xcb.h>

#include "x11/xcb_reply.h"

namespace tavscr {

namespace {

// The root window of the screen that DISPLAY names, as Qt's connection was opened on it.
std::uint32_t root_window(xcb_connection_t* connection)
{
    char* host = nullptr;
    int display = 0;
    int screen_number = 0;
    if (xcb_parse_display(nullptr, &host, &display, &screen_number) != 0)
        std::free(host);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    const xcb_screen_t* first = screens.data;
    for (int i = 0; screens.rem > 0; ++i, xcb_screen_next(&screens)) {
        if (i == screen_number)
            return screens.data->root;
    }
    return first->root;
}

}  // namespace

HostWindow::HostWindow(xcb_connection_t* connection, std::uint32_t window)
    : connection(connection), window(window != 0 ? window : root_window(connection))
{
    // Selecting first means no resize or destruction can slip in between the size read and the filter.
    found = select_events() && read_size();
    if (found)
        QCoreApplication::instance()->installNativeEventFilter(this);
}

HostWindow::~HostWindow()
{
    if (found)
        QCoreApplication::instance()->removeNativeEventFilter(this);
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
    pixels = QSize(geometry->width, geometry->height);
    return true;
}

bool HostWindow::nativeEventFilter(const QByteArray& event_type, void* message, qintptr*)
{
    if (event_type != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
    case XCB_CONFIGURE_NOTIFY: {
        const auto* configure = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
        const QSize now(configure->width, configure->height);
        if (configure->window == window && now != pixels) {
            pixels = now;
            emit resized(pixels);
        }
        break;
    }
    case XCB_EXPOSE: {
        const auto* expose = reinterpret_cast<const xcb_expose_event_t*>(event);
        if (expose->window == window)
            emit exposed(QRect(expose->x, expose->y, expose->width, expose->height));
        break;
    }
    case XCB_DESTROY_NOTIFY:
        if (reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == window)
            emit window_destroyed();
        break;
    default:
        break;
    }
    return false;  // Qt and any other filter may want these too
}

}  // namespace tavscr
