// The saver's active grabs of the keyboard and the pointer.
#include "backend/x11/x11_input_grab.h"

#include "backend/x11/xcb_reply.h"

namespace tavscr {

namespace {

constexpr int tries = 10;

// Every movement and click of the pointer, whichever monitor's window it is over.
constexpr std::uint16_t pointer_events =
    XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION;

bool granted(std::uint8_t status) { return status == XCB_GRAB_STATUS_SUCCESS; }

}  // namespace

bool X11InputGrab::start(xcb_window_t grab_window)
{
    window = grab_window;
    tries_left = tries;
    keyboard = pointer = false;
    return try_again();
}

bool X11InputGrab::try_again()
{
    if (window == XCB_NONE || tries_left <= 0)
        return false;
    --tries_left;
    // owner_events: a saver window's own events keep coming to it, the rest to the grab's window.
    const auto keyboard_cookie =
        keyboard ? xcb_grab_keyboard_cookie_t{}
                 : xcb_grab_keyboard(connection, 1, window, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    const auto pointer_cookie =
        pointer ? xcb_grab_pointer_cookie_t{}
                : xcb_grab_pointer(connection, 1, window, pointer_events, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC,
                                   XCB_NONE, XCB_NONE, XCB_CURRENT_TIME);
    if (!keyboard)
        if (const auto reply = take_reply(xcb_grab_keyboard_reply(connection, keyboard_cookie, nullptr)))
            keyboard = granted(reply->status);
    if (!pointer)
        if (const auto reply = take_reply(xcb_grab_pointer_reply(connection, pointer_cookie, nullptr)))
            pointer = granted(reply->status);
    if (keyboard && pointer)
        tries_left = 0;
    return tries_left > 0;
}

void X11InputGrab::release()
{
    if (keyboard)
        xcb_ungrab_keyboard(connection, XCB_CURRENT_TIME);
    if (pointer)
        xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    window = XCB_NONE;
    tries_left = 0;
    keyboard = pointer = false;
}

}  // namespace tavscr
