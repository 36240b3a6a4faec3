// The help window's place beside its owner.
#include "core/dialog/help_placement.h"

#include <algorithm>

namespace tavscr {

// Shrinks the free area by the frame's margins, fits the inside into that room, and converts the
// result back to the frame's corner.
HelpPlacement help_placement(const ScreenBox& owner_frame, int owner_inside_top, const FrameMargins& frame,
                             const ScreenBox& free_area, int preferred_width, int preferred_height)
{
    const ScreenBox room{free_area.left + frame.left, free_area.top + frame.top,
                         free_area.width - frame.left - frame.right, free_area.height - frame.top - frame.bottom};
    const int width = std::min(preferred_width, room.width);
    const int height = std::min(preferred_height, room.height);
    // With margins of 8 and a free area from 0 to 1000, an inside 560 wide starts at 432 at most,
    // overlapping an owner that ends at 700.
    const int left = std::min(owner_frame.right() + frame.left, room.right() - width);
    const int top = std::min(owner_inside_top, room.bottom() - height);
    return {std::max(left, room.left) - frame.left, std::max(top, room.top) - frame.top, width, height};
}

}  // namespace tavscr
