// Which square tiles of a picture changed, handed out as the row-major runs that repaints and damage want.
#pragma once

#include <cstdint>
#include <vector>

#include "core/geometry/pixel_geometry.h"

namespace tavscr {

class TileGrid {
public:
    static constexpr int tile = 32;  // pixels per side

    explicit TileGrid(PixelSize pixels = {});

    void resize(PixelSize pixels);  // every tile marked
    void mark(int x, int y)     // the pixel at (x, y), which must lie inside
    {
        auto& flag = marked[static_cast<std::size_t>((y / tile) * tiles_x + x / tile)];
        marked_count += !flag;
        flag = 1;
    }
    void mark_all();
    bool any() const { return marked_count > 0; }
    // The marked tiles, clipped to the picture, as runs along each row of tiles; clears the marks.
    std::vector<PixelRect> take_runs();

private:
    PixelSize size;
    int tiles_x = 0;
    int tiles_y = 0;
    std::vector<std::uint8_t> marked;  // one flag per tile, row-major
    int marked_count = 0;
};

}  // namespace tavscr
