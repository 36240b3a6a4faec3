// How one pixel is laid out in a ZPixmap image for the X server: its bytes, their order, the padding.
#pragma once

#include <array>
#include <cstdint>
#include <xcb/xcb.h>

namespace tavscr {

struct X11ImageFormat {
    int bytes_per_pixel = 4;
    int padded_bytes = 4;  // one pixel's row, padded to the server's scanline unit
    bool most_significant_first = false;

    using Bytes = std::array<std::uint8_t, 4>;
    Bytes bytes(std::uint32_t pixel) const;  // the first padded_bytes are the image
};

// The format the server gives images of this depth; the default when it names none.
X11ImageFormat image_format_of(const xcb_setup_t& setup, int depth);

}  // namespace tavscr
