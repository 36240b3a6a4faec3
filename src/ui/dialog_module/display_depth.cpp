// The check of the display's colour depth before any window is made.
#include "ui/dialog_module/display_depth.h"

#include <QScreen>

namespace tavscr {

std::optional<std::string> shallow_display_message(const QScreen* screen)
{
    if (!screen || screen->depth() >= least_display_depth)
        return std::nullopt;
    return "tavscr: the display has " + std::to_string(screen->depth()) +
           " bits per pixel; tavscr needs at least " + std::to_string(least_display_depth);
}

}  // namespace tavscr
