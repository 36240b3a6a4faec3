// One saver window on one monitor: a full-screen top-level window that the saver's points are drawn on.
#pragma once

#include <xcb/xcb.h>

#include "backend/x11/x11_atoms.h"
#include "backend/x11/x11_window_surface.h"
#include "core/geometry/pixel_geometry.h"
#include "core/session/saver_session.h"

namespace tavscr {

class X11SaverWindow {
public:
    // Created unmapped, at the monitor's geometry and full screen once mapped, with the pointer given.
    X11SaverWindow(xcb_connection_t* connection, const xcb_screen_t& screen, const X11Atoms& atoms,
                   xcb_atom_t monitor, const PixelRect& geometry, OutputId output, double twips_per_pixel,
                   xcb_cursor_t cursor);
    ~X11SaverWindow();
    X11SaverWindow(const X11SaverWindow&) = delete;
    X11SaverWindow& operator=(const X11SaverWindow&) = delete;

    xcb_window_t window() const { return id; }
    OutputId output() const { return output_id; }
    xcb_atom_t monitor() const { return monitor_name; }
    const PixelRect& geometry() const { return placed; }  // on the root window: where it was put, its size now
    Surface& surface() { return drawing; }
    const Surface& surface() const { return drawing; }
    bool shown() const { return mapped; }

    void show();
    // The monitor's new geometry; true when the size changed, and the surface with it.
    bool place(const PixelRect& geometry);
    // The size the server tells of, which a manager or another client may have set; true when it
    // changed, and the surface with it.
    bool resized(PixelSize size);
    void exposed(const PixelRect& area);  // the background there, at once
    void set_cursor(xcb_cursor_t cursor);
    void send_frame() { drawing.flush(); }

private:
    xcb_connection_t* connection;
    xcb_window_t id;
    OutputId output_id;
    xcb_atom_t monitor_name;
    PixelRect placed;
    X11WindowSurface drawing;
    bool mapped = false;
};

}  // namespace tavscr
