// What a frame tells the compositor to redraw.
#pragma once

#include <cstddef>
#include <vector>

#include "core/geometry/pixel_geometry.h"

namespace tavscr {

// The changed runs as they are; past max_rects of them, their bounding box, which costs a compositor
// that redraws rectangle by rectangle less (and one that keeps only so many would take anyway);
// the whole buffer of size when everything counts as changed.
std::vector<PixelRect> damage_rectangles(std::vector<PixelRect> runs, bool everything, PixelSize size,
                                         std::size_t max_rects);

}  // namespace tavscr
