// The saver windows' atoms, asked for in one go.
#include "backend/x11/x11_atoms.h"

#include <array>
#include <cstring>
#include <utility>

#include "backend/x11/xcb_reply.h"

namespace tavscr {

// Sends an InternAtom request for every name before reading the first reply, so the whole table
// costs one wait on the server. Each name is paired with the address of its field in the result,
// and one index ties name, request, reply and field together.
X11Atoms intern_atoms(xcb_connection_t* connection)
{
    X11Atoms atoms;
    const std::array<std::pair<const char*, xcb_atom_t*>, 11> names = {{
        {"WM_PROTOCOLS", &atoms.wm_protocols},
        {"WM_DELETE_WINDOW", &atoms.wm_delete_window},
        {"WM_STATE", &atoms.wm_state},
        {"_NET_WM_NAME", &atoms.net_wm_name},
        {"_NET_WM_PID", &atoms.net_wm_pid},
        {"_NET_WM_STATE", &atoms.net_wm_state},
        {"_NET_WM_STATE_FULLSCREEN", &atoms.net_wm_state_fullscreen},
        {"_NET_WM_STATE_ABOVE", &atoms.net_wm_state_above},
        {"_NET_WM_STATE_HIDDEN", &atoms.net_wm_state_hidden},
        {"_MOTIF_WM_HINTS", &atoms.motif_wm_hints},
        {"UTF8_STRING", &atoms.utf8_string},
    }};
    std::array<xcb_intern_atom_cookie_t, names.size()> cookies{};
    for (std::size_t i = 0; i < names.size(); ++i)
        cookies[i] = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(names[i].first)),
                                     names[i].first);
    // Waiting starts only here, with all requests already sent. A failed reply leaves its field at
    // XCB_ATOM_NONE, and the other atoms are still filled in.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (const auto reply = take_reply(xcb_intern_atom_reply(connection, cookies[i], nullptr)))
            *names[i].second = reply->atom;
    return atoms;
}

}  // namespace tavscr
