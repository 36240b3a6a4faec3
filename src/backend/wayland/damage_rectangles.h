// What a frame tells the compositor to redraw.
#pragma once

#include <cstddef>
#include <vector>

#include "core/geometry/pixel_geometry.h"

namespace tavscr {

// The changed runs as they are, in row-major order; past max_rects of them, neighbours joined into
// boxes until max_rects are left, since a compositor redraws rectangle by rectangle (and one that
// keeps only so many would take their bounding box, all the screen between far creatures); the
// whole buffer of size when everything counts as changed.
std::vector<PixelRect> damage_rectangles(std::vector<PixelRect> runs, bool everything, PixelSize size,
                                         std::size_t max_rects);

}  // namespace tavscr
