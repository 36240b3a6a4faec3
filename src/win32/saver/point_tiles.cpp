// Points grouped by the square tile of the surface they fall in.
#include "win32/saver/point_tiles.h"

#include <algorithm>
#include <utility>

namespace tavscr {

namespace {

// Groups a frame's points by square tile so that they can be sent tile by tile; tile_of is the one
// key behind both the comparison and the sort.
std::pair<int, int> tile_of(Pixel pixel)
{
    // Row first, so tiles run left to right, then down: column 600, row 100 gives {0, 1}.
    return {pixel.row / tile_pixels, pixel.column / tile_pixels};
}

}  // namespace

bool same_tile(Pixel a, Pixel b)
{
    return tile_of(a) == tile_of(b);
}

void order_by_tile(std::vector<ColouredPixel>& points)
{
    // Must be stable: a pixel set twice has to end in its later colour.
    std::stable_sort(points.begin(), points.end(), [](const ColouredPixel& a, const ColouredPixel& b) {
        return tile_of(a.pixel) < tile_of(b.pixel);
    });
}

}  // namespace tavscr
