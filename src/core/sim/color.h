// Colours as red + 256 x green + 65536 x blue, built from channels that run 0..256.
#pragma once

#include <cstdint>

namespace tavscr {

using Color = std::uint32_t;

constexpr int red_of(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int green_of(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blue_of(Color c) { return static_cast<int>((c >> 16) & 0xFF); }

// Channels above 255 count as 255; below 0, as 0.
constexpr Color make_color(int red, int green, int blue)
{
    auto channel = [](int v) { return static_cast<Color>(v < 0 ? 0 : v > 255 ? 255 : v); };
    return channel(red) + 256 * channel(green) + 65536 * channel(blue);
}

}  // namespace tavscr
