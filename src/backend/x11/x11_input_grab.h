// The keyboard and the pointer held for one window, tried again a few times while another client
// holds them or the window is not viewable yet.
#pragma once

#include <xcb/xcb.h>

namespace tavscr {

class X11InputGrab {
public:
    static constexpr int retry_ms = 100;

    explicit X11InputGrab(xcb_connection_t* connection) : connection(connection) {}

    // A new round of tries for this window, the first one now; true while another try is worth it.
    bool start(xcb_window_t window);
    // The next try for what is not held yet; true while another is worth it. After a few tries the
    // saver goes on without what it could not get.
    bool try_again();
    void release();  // both given back, and no more tries

    bool holds_keyboard() const { return keyboard; }
    bool holds_pointer() const { return pointer; }

private:
    xcb_connection_t* connection;
    xcb_window_t window = XCB_NONE;
    int tries_left = 0;
    bool keyboard = false;
    bool pointer = false;
};

}  // namespace tavscr
