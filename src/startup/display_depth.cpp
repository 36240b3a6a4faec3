// The check of the display's colour depth before any window is made.
#include "startup/display_depth.h"

namespace tavscr {

std::optional<std::string> shallow_display_message(std::optional<int> screen_depth)
{
    if (!screen_depth || *screen_depth >= least_display_depth)
        return std::nullopt;
    return "tavscr: the display has " + std::to_string(*screen_depth) + " bits per pixel; tavscr needs at least " +
           std::to_string(least_display_depth);
}

}  // namespace tavscr
