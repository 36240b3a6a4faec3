// The logical resolution X clients agree on: Xft.dpi among the root window's resources.
#pragma once

#include <optional>
#include <string_view>
#include <xcb/xcb.h>

namespace tavscr {

// The value of Xft.dpi in resources as xrdb leaves them ("name:\tvalue" lines); none when absent
// or not a positive number.
std::optional<double> xft_dpi(std::string_view resources);

// Xft.dpi from the screen's RESOURCE_MANAGER, else 96.
double x11_logical_dpi(xcb_connection_t* connection, const xcb_screen_t& screen);
// Twips per pixel at that resolution.
double x11_twips_per_pixel(xcb_connection_t* connection, const xcb_screen_t& screen);

}  // namespace tavscr
