// A frame's points put tile by tile, so that each tile can reach the screen on its own.
#pragma once

#include <vector>

#include "core/saver_rules/twips_pixels.h"
#include "core/sim/color.h"

namespace tavscr {

struct ColouredPixel {
    Pixel pixel;
    Color color;
};

constexpr int tile_pixels = 512;
// Under Wine, copying a rectangle of more pixels than this costs the X server more than a frame
// sent tile by tile costs the saver (measured at 1920x1080 and 3840x2160).
constexpr long long widest_single_send = 1024LL * 512;

// The rectangle around the points holds more than widest_single_send pixels.
bool spans_widely(const std::vector<ColouredPixel>& points);

bool same_tile(Pixel a, Pixel b);
// Tile after tile; within a tile, and so for each pixel, the order they were set in.
void order_by_tile(std::vector<ColouredPixel>& points);

}  // namespace tavscr
