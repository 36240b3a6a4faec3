// The X server's setup reply, checked before anyone walks it.
#pragma once

#include <xcb/xcb.h>

namespace tavscr {

// Whether the reply holds every screen, depth and visual it announces: libxcb takes the server's
// counts on trust, and walking a reply that is cut short reads past its end.
bool setup_is_whole(const xcb_setup_t& setup);

}  // namespace tavscr
