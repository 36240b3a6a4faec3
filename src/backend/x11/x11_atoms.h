// The atoms the saver's windows name their properties and messages with, interned once.
#pragma once

#include <xcb/xcb.h>

namespace tavscr {

struct X11Atoms {
    xcb_atom_t wm_protocols = XCB_ATOM_NONE;
    xcb_atom_t wm_delete_window = XCB_ATOM_NONE;
    xcb_atom_t wm_state = XCB_ATOM_NONE;
    xcb_atom_t net_wm_name = XCB_ATOM_NONE;
    xcb_atom_t net_wm_pid = XCB_ATOM_NONE;
    xcb_atom_t net_wm_state = XCB_ATOM_NONE;
    xcb_atom_t net_wm_state_fullscreen = XCB_ATOM_NONE;
    xcb_atom_t net_wm_state_above = XCB_ATOM_NONE;
    xcb_atom_t net_wm_state_hidden = XCB_ATOM_NONE;
    xcb_atom_t motif_wm_hints = XCB_ATOM_NONE;
    xcb_atom_t utf8_string = XCB_ATOM_NONE;
};

// All asked for together: one round trip.
X11Atoms intern_atoms(xcb_connection_t* connection);

}  // namespace tavscr
