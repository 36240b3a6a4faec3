// Tiles of a picture that changed.
#include "core/geometry/tile_grid.h"

namespace tavscr {

// Keeps one flag per tile and a count of the flags set, which have to change together. Resizing
// marks everything; taking the runs clears the marks and joins neighbours in a row into one
// rectangle.
TileGrid::TileGrid(PixelSize pixels)
{
    resize(pixels);
}

void TileGrid::resize(PixelSize pixels)
{
    size = pixels;
    // Rounded up, so a part tile at the edge has a flag: 33 pixels need 2 tiles.
    tiles_x = (pixels.width + tile - 1) / tile;
    tiles_y = (pixels.height + tile - 1) / tile;
    mark_all();
}

void TileGrid::mark_all()
{
    marked.assign(static_cast<std::size_t>(tiles_x * tiles_y), 1);
    marked_count = tiles_x * tiles_y;
}

std::vector<PixelRect> TileGrid::take_runs()
{
    std::vector<PixelRect> runs;
    const PixelRect inside{0, 0, size.width, size.height};
    for (int ty = 0; ty < tiles_y && marked_count > 0; ++ty) {
        auto* row = marked.data() + static_cast<std::ptrdiff_t>(ty) * tiles_x;
        for (int tx = 0; tx < tiles_x;) {
            if (!row[tx]) {
                ++tx;
                continue;
            }
            const int start = tx;
            for (; tx < tiles_x && row[tx]; ++tx) {
                row[tx] = 0;
                --marked_count;
            }
            // Cuts off what the last tiles reach past the picture: at width 40, a run over both
            // tiles is 40 wide, not 64.
            runs.push_back(PixelRect{start * tile, ty * tile, (tx - start) * tile, tile}.intersected(inside));
        }
    }
    return runs;
}

}  // namespace tavscr
