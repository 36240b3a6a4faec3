// The least colour depth of a display that the saver and the dialog can draw on.
#include "core/saver_rules/display_depth.h"

namespace tavscr {

std::optional<std::string> shallow_display_message(std::optional<int> screen_depth)
{
    if (!screen_depth || *screen_depth >= least_display_depth)
        return std::nullopt;
    return "tavscr: the display has " + std::to_string(*screen_depth) + " bits per pixel; tavscr needs at least " +
           std::to_string(least_display_depth);
}

}  // namespace tavscr
