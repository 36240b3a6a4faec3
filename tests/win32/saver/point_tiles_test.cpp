// A frame's points in tile order: each tile comes once, every pixel ends as the drawing order left it,
// and only a wide frame is split.
#include "backend/win32/point_tiles.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <utility>

namespace tavscr {
namespace {

using PixelColours = std::map<std::pair<int, int>, Color>;

PixelColours last_colours(const std::vector<ColouredPixel>& points)
{
    PixelColours colours;
    for (const ColouredPixel& point : points)
        colours[{point.pixel.column, point.pixel.row}] = point.color;
    return colours;
}

TEST(PointTiles, EachTileComesOnceAndEveryPixelKeepsItsLastColour)
{
    // Few pixels, many points: each pixel is set many times, across tile edges and in all corners.
    std::mt19937 generator(20240607);
    std::uniform_int_distribution<int> coordinate(0, 3);
    const int near_edges[] = {0, tile_pixels - 1, tile_pixels, 3 * tile_pixels + 7};
    std::vector<ColouredPixel> points;
    for (Color colour = 0; colour < 2000; ++colour)
        points.push_back({{near_edges[coordinate(generator)], near_edges[coordinate(generator)]}, colour});
    const PixelColours drawn_in_order = last_colours(points);

    order_by_tile(points);
    EXPECT_EQ(last_colours(points), drawn_in_order);
    std::set<std::pair<int, int>> tiles_done;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Pixel pixel = points[i].pixel;
        if (i > 0 && same_tile(points[i - 1].pixel, pixel))
            continue;
        EXPECT_TRUE(tiles_done.insert({pixel.column / tile_pixels, pixel.row / tile_pixels}).second)
            << "a tile came again at point " << i;
    }
    EXPECT_EQ(tiles_done.size(), 9u);
}

TEST(PointTiles, SpansWidelyOnlyBeyondTheWidestSingleSend)
{
    struct Case {
        std::vector<ColouredPixel> points;
        bool wide;
    };
    const Case cases[] = {
        {{}, false},
        {{{{7, 9}, 1}}, false},
        {{{{0, 0}, 1}, {{1023, 511}, 2}}, false},                 // exactly the limit
        {{{{1023, 0}, 1}, {{0, 512}, 2}}, true},                  // one row more
        {{{{5, 5}, 1}, {{5, 100000}, 2}, {{6, 5}, 3}}, false},    // tall and thin
        {{{{0, 300}, 1}, {{2000, 0}, 2}, {{1000, 600}, 3}}, true}, // corners from different points
    };
    for (const Case& c : cases)
        EXPECT_EQ(spans_widely(c.points), c.wide) << c.points.size() << " points";
}

TEST(PointTiles, SameTileOnlyWithinOneSquare)
{
    EXPECT_TRUE(same_tile({0, 0}, {tile_pixels - 1, tile_pixels - 1}));
    EXPECT_FALSE(same_tile({tile_pixels - 1, 0}, {tile_pixels, 0}));
    EXPECT_FALSE(same_tile({0, tile_pixels - 1}, {0, tile_pixels}));
    EXPECT_FALSE(same_tile({0, 5}, {5, tile_pixels + 5}));
}

}  // namespace
}  // namespace tavscr
