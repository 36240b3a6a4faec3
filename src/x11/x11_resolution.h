// How many twips one of the X server's pixels is: the desktop's font resolution, as toolkits read it.
#pragma once

#include <optional>
#include <string_view>

#include <xcb/xcb.h>

namespace tavscr {

// The Xft.dpi line of a resource database's text; none when it has no usable one.
std::optional<double> xft_dpi(std::string_view resources);

// Twips per pixel at the Xft.dpi of the screen's resource database, else at 96 dots per inch.
double x11_twips_per_pixel(xcb_connection_t* connection, const xcb_screen_t& screen);

}  // namespace tavscr
