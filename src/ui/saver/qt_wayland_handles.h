// Qt's own Wayland connection and a window's surface, for drawing that Qt does not do itself.
#pragma once

struct wl_display;
struct wl_surface;
class QWindow;

namespace tavscr {

// Null unless Qt runs on its Wayland platform.
wl_display* qt_wayland_display();
// Null until the window is shown: Qt makes the surface then.
wl_surface* qt_wayland_surface(QWindow& window);

}  // namespace tavscr
