// The pointer's display count over the saver's X windows: an empty cursor on each while it is hidden.
#pragma once

#include <functional>
#include <xcb/xcb.h>

#include "core/saver_rules/cursor_counter.h"

namespace tavscr {

class X11InvisibleCursor {
public:
    using EachWindow = std::function<void(xcb_cursor_t)>;  // applies a cursor to every saver window

    X11InvisibleCursor(xcb_connection_t* connection, xcb_window_t root, EachWindow apply);
    ~X11InvisibleCursor();
    X11InvisibleCursor(const X11InvisibleCursor&) = delete;
    X11InvisibleCursor& operator=(const X11InvisibleCursor&) = delete;

    CursorCount& count() { return counter; }
    // What a window made now shows: nothing while the count is below 0, else the parent's pointer.
    xcb_cursor_t current() const { return counter.hidden() ? empty : XCB_NONE; }

private:
    xcb_connection_t* connection;
    xcb_cursor_t empty;
    CursorCounter counter;
};

}  // namespace tavscr
