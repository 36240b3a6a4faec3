// How one pixel is laid out in a ZPixmap image for the X server: its bytes and their order.
#pragma once

#include <array>
#include <cstdint>
#include <xcb/xcb.h>

namespace tavscr {

struct X11ImageFormat {
    int bytes_per_pixel = 4;
    bool most_significant_first = false;

    // A one-pixel image as a request carries it: any scanline padding fits in the request's own.
    using Bytes = std::array<std::uint8_t, 4>;
    Bytes bytes(std::uint32_t pixel) const;
};

// The format the server gives images of this depth; the default when it names none.
X11ImageFormat image_format_of(const xcb_setup_t& setup, int depth);

}  // namespace tavscr
