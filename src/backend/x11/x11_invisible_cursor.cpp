// An empty cursor, made once from a cleared one-pixel bitmap that is its own mask.
#include "backend/x11/x11_invisible_cursor.h"

#include <cstdint>
#include <utility>

namespace tavscr {

namespace {

xcb_cursor_t empty_cursor(xcb_connection_t* connection, xcb_window_t root)
{
    const xcb_pixmap_t bitmap = xcb_generate_id(connection);
    xcb_create_pixmap(connection, 1, bitmap, root, 1, 1);
    // A new pixmap's contents are undefined: cleared, the mask shows no pixel.
    const xcb_gcontext_t gc = xcb_generate_id(connection);
    const std::uint32_t clear = 0;
    xcb_create_gc(connection, gc, bitmap, XCB_GC_FOREGROUND, &clear);
    const xcb_rectangle_t pixel{0, 0, 1, 1};
    xcb_poly_fill_rectangle(connection, bitmap, gc, 1, &pixel);
    xcb_free_gc(connection, gc);

    const xcb_cursor_t cursor = xcb_generate_id(connection);
    xcb_create_cursor(connection, cursor, bitmap, bitmap, 0, 0, 0, 0, 0, 0, 0, 0);
    xcb_free_pixmap(connection, bitmap);
    return cursor;
}

}  // namespace

X11InvisibleCursor::X11InvisibleCursor(xcb_connection_t* connection, xcb_window_t root, EachWindow apply)
    : connection(connection),
      empty(empty_cursor(connection, root)),
      counter([this, apply = std::move(apply)](bool visible) {
          apply(visible ? XCB_NONE : empty);
          xcb_flush(this->connection);
      })
{
}

X11InvisibleCursor::~X11InvisibleCursor()
{
    xcb_free_cursor(connection, empty);
}

}  // namespace tavscr
