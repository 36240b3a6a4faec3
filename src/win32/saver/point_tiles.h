// A frame's points put tile by tile, so that each tile can reach the screen on its own.
#pragma once

#include <vector>

#include "saver_rules/twips_pixels.h"
#include "sim/color.h"

namespace tavscr {

struct ColouredPixel {
    Pixel pixel;
    Color color;
};

constexpr int tile_pixels = 512;

bool same_tile(Pixel a, Pixel b);
// Tile after tile; within a tile, and so for each pixel, the order they were set in.
void order_by_tile(std::vector<ColouredPixel>& points);

}  // namespace tavscr
