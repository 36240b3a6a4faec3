// How a colour becomes a pixel value of a TrueColor X visual, from the visual's channel masks.
#pragma once

#include <cstdint>

#include "core/sim/color.h"

namespace tavscr {

struct X11PixelFormat {
    std::uint32_t red_mask = 0xFF0000;
    std::uint32_t green_mask = 0x00FF00;
    std::uint32_t blue_mask = 0x0000FF;
    int depth = 24;  // bits of the window; those outside the three masks are alpha and set opaque

    std::uint32_t pixel(Color color) const;
};

}  // namespace tavscr
