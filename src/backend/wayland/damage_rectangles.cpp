// The damage of a frame from the runs of changed tiles.
#include "backend/wayland/damage_rectangles.h"

#include <algorithm>

namespace tavscr {

namespace {

// Passes a frame's changed runs through, or replaces them with the whole buffer or, past the
// limit, with one box around them all.
PixelRect bounding_box(const std::vector<PixelRect>& runs)
{
    // front() needs a run to exist; the caller's size, being above max_rects, is at least one.
    int left = runs.front().x;
    int top = runs.front().y;
    int right = left + runs.front().width;
    int bottom = top + runs.front().height;
    for (const PixelRect& run : runs) {
        left = std::min(left, run.x);
        top = std::min(top, run.y);
        right = std::max(right, run.x + run.width);
        bottom = std::max(bottom, run.y + run.height);
    }
    // Runs {0,0,10,5} and {20,5,10,5} give {0,0,30,10}.
    return {left, top, right - left, bottom - top};
}

}  // namespace

std::vector<PixelRect> damage_rectangles(std::vector<PixelRect> runs, bool everything, PixelSize size,
                                         std::size_t max_rects)
{
    if (everything)
        return {PixelRect{0, 0, size.width, size.height}};
    if (runs.size() > max_rects)
        return {bounding_box(runs)};
    return runs;
}

}  // namespace tavscr
