// Colour to pixel value for a TrueColor visual.
#include "backend/x11/x11_pixel_format.h"

#include <bit>

namespace tavscr {

namespace {

// An 8-bit channel scaled to the mask's width, rounded, and moved to the mask's place.
std::uint32_t channel(int value, std::uint32_t mask)
{
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const std::uint64_t top = (std::uint64_t{mask} >> shift);
    const std::uint64_t scaled = (static_cast<std::uint64_t>(value) * top + 127) / 255;
    return static_cast<std::uint32_t>(scaled << shift) & mask;
}

}  // namespace

std::uint32_t X11PixelFormat::pixel(Color color) const
{
    const std::uint32_t all = depth >= 32 ? 0xFFFFFFFFu : (std::uint32_t{1} << depth) - 1;
    const std::uint32_t alpha = all & ~(red_mask | green_mask | blue_mask);
    return channel(red_of(color), red_mask) | channel(green_of(color), green_mask) |
           channel(blue_of(color), blue_mask) | alpha;
}

}  // namespace tavscr
