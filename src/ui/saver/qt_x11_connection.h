// Qt's own connection to the X server, for drawing and events that Qt does not do itself.
#pragma once

struct xcb_connection_t;

namespace tavscr {

// Null unless Qt runs on its xcb platform.
xcb_connection_t* qt_x11_connection();

}  // namespace tavscr
