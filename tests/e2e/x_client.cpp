// Another X client for the end-to-end tests: covers part of the screen for a while, holds a
// passive grab of one key the way a window manager's key binding does, or has the window manager close
// a window.
//   x_client cover X Y WIDTH HEIGHT MILLISECONDS   a white window on top, then gone; exits
//   x_client grab-key KEYCODE                      prints "pressed" for every press it receives
//   x_client hold-keyboard                         holds the whole keyboard until it is killed
//   x_client close WINDOW                          the window manager's close of that window, as a taskbar asks
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>

#include "xcb_wait.h"

namespace {

// Runs one of three modes, chosen by main, over a single X connection. Covering waits for the
// window's first expose, keeps it up for the given time, then unmaps it and syncs before
// returning. The two grabbing modes print "ready" only after the server has granted the grab, so a
// caller can wait for that line, and then read events until the connection ends. The functions
// index args without checks because main has already matched the argument count.
int cover(xcb_connection_t* connection, xcb_screen_t* screen, char** args)
{
    const xcb_window_t window = xcb_generate_id(connection);
    // The values must follow the order of the mask bits: back pixel, override redirect, event
    // mask. Override redirect keeps a window manager from placing or decorating the window, so it
    // stays at the requested position and size.
    const std::uint32_t values[] = {screen->white_pixel, 1, XCB_EVENT_MASK_EXPOSURE};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root,
                      static_cast<std::int16_t>(std::atoi(args[0])), static_cast<std::int16_t>(std::atoi(args[1])),
                      static_cast<std::uint16_t>(std::atoi(args[2])), static_cast<std::uint16_t>(std::atoi(args[3])),
                      0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    xcb_map_window(connection, window);
    // Requests wait in xcb's buffer until flushed; the expose can only come once the server has
    // the map request.
    xcb_flush(connection);
    tavscr::wait_for_expose(connection);
    std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(args[4])));
    xcb_unmap_window(connection, window);
    tavscr::sync_with_server(connection);
    return 0;
}

int grab_key(xcb_connection_t* connection, xcb_screen_t* screen, char** args)
{
    const auto keycode = static_cast<xcb_keycode_t>(std::atoi(args[0]));
    // The checked form waits for the server's verdict and gives null on success. With any modifier
    // allowed, a single combination of this key already grabbed by another client is enough for a
    // refusal.
    xcb_generic_error_t* error = xcb_request_check(
        connection, xcb_grab_key_checked(connection, 1, screen->root, XCB_MOD_MASK_ANY, keycode,
                                         XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    if (error) {
        std::fprintf(stderr, "key grab refused\n");
        return 1;
    }
    std::printf("ready\n");
    // Output to a pipe is buffered in blocks, so without the flush a waiting reader would not see
    // the line.
    std::fflush(stdout);
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        // The top bit marks events sent by another client; masking it off counts those presses
        // too.
        if ((event->response_type & 0x7F) == XCB_KEY_PRESS) {
            std::printf("pressed\n");
            std::fflush(stdout);
        }
        std::free(event);
    }
    return 0;
}

int hold_keyboard(xcb_connection_t* connection, xcb_screen_t* screen)
{
    const auto cookie = xcb_grab_keyboard(connection, 1, screen->root, XCB_CURRENT_TIME,
                                          XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    xcb_grab_keyboard_reply_t* reply = xcb_grab_keyboard_reply(connection, cookie, nullptr);
    // The reply is null when the request itself failed, and a grab held by another client shows
    // only in the status, so both are tested.
    const bool held = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(reply);
    if (!held) {
        std::fprintf(stderr, "keyboard grab refused\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    // Key events are taken off the queue and discarded, so they don't pile up while the grab
    // lasts.
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection))
        std::free(event);
    return 0;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return found;
}

// The window manager's close, asked for as a taskbar asks for it: the manager then sends the window
// WM_DELETE_WINDOW, or kills its client when the window takes no such message.
int close_window(xcb_connection_t* connection, xcb_screen_t* screen, char** args)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(std::strtoul(args[0], nullptr, 0));
    message.type = atom(connection, "_NET_CLOSE_WINDOW");
    message.data.data32[0] = XCB_CURRENT_TIME;
    message.data.data32[1] = 2;  // from a pager or taskbar, which the manager always obeys
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
    xcb_send_event(connection, 0, screen->root, mask, reinterpret_cast<const char*>(&message));
    tavscr::sync_with_server(connection);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return 2;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "cover" && argc == 7)
        return cover(connection, screen, argv + 2);
    if (command == "grab-key" && argc == 3)
        return grab_key(connection, screen, argv + 2);
    if (command == "hold-keyboard" && argc == 2)
        return hold_keyboard(connection, screen);
    if (command == "close" && argc == 3)
        return close_window(connection, screen, argv + 2);
    std::fprintf(stderr,
                 "usage: x_client cover X Y WIDTH HEIGHT MS | grab-key KEYCODE | hold-keyboard | close WINDOW\n");
    return 2;
}
