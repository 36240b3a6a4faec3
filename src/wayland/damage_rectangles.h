// What a frame tells the compositor to redraw.
#pragma once

#include <QRect>
#include <QSize>
#include <cstddef>
#include <vector>

namespace tavscr {

// The changed runs as they are; past max_rects of them, their bounding box, which costs a compositor
// that redraws rectangle by rectangle less (and one that keeps only so many would take anyway);
// the whole buffer of size when everything counts as changed.
std::vector<QRect> damage_rectangles(std::vector<QRect> runs, bool everything, QSize size, std::size_t max_rects);

}  // namespace tavscr
