// The standalone saver's display on the window system that the display check chose.
#pragma once

#include <memory>
#include <string>

#include "session/saver_display.h"

namespace tavscr {

// The display of that platform ("wayland", "xcb"); null with one line for stderr in error when this
// build has no saver display for it or it cannot be opened.
std::unique_ptr<SaverDisplay> open_saver_display(const std::string& platform, std::string& error);

}  // namespace tavscr
