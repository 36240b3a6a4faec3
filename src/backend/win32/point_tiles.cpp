// Points grouped by the square tile of the surface they fall in.
#include "backend/win32/point_tiles.h"

#include <algorithm>
#include <utility>

namespace tavscr {

namespace {

// The tile's row comes first, so pairs compare top to bottom, then left to right: column 600, row
// 100 gives {0, 1}.
std::pair<int, int> tile_of(Pixel pixel)
{
    return {pixel.row / tile_pixels, pixel.column / tile_pixels};
}

}  // namespace

bool same_tile(Pixel a, Pixel b)
{
    return tile_of(a) == tile_of(b);
}

bool spans_widely(const std::vector<ColouredPixel>& points)
{
    // With no points, minmax_element returns end(), which must not be dereferenced below.
    if (points.empty())
        return false;
    const auto [left, right] = std::minmax_element(
        points.begin(), points.end(), [](const auto& a, const auto& b) { return a.pixel.column < b.pixel.column; });
    const auto [top, bottom] = std::minmax_element(
        points.begin(), points.end(), [](const auto& a, const auto& b) { return a.pixel.row < b.pixel.row; });
    // Both edges count, hence the + 1: columns 0 to 1023 and rows 0 to 511 make 1024 * 512,
    // exactly the limit and so not wide.
    const long long width = right->pixel.column - left->pixel.column + 1;
    const long long height = bottom->pixel.row - top->pixel.row + 1;
    return width * height > widest_single_send;
}

void order_by_tile(std::vector<ColouredPixel>& points)
{
    // An unstable sort could swap two colours set on the same pixel and leave the earlier one
    // showing.
    std::stable_sort(points.begin(), points.end(), [](const ColouredPixel& a, const ColouredPixel& b) {
        return tile_of(a.pixel) < tile_of(b.pixel);
    });
}

}  // namespace tavscr
