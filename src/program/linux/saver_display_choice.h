// The standalone saver's display on the window system that the display check chose.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/session/saver_display.h"

namespace tavscr {

// The display of that platform ("wayland", or "xcb" on x_display, else $DISPLAY); null with one
// line for stderr in error when this build has no saver display for it, it cannot be opened, or
// it has a palette.
std::unique_ptr<SaverDisplay> open_saver_display(const std::string& platform,
                                                 const std::optional<std::string>& x_display, std::string& error);

}  // namespace tavscr
