// The display's colour depth that the program needs.
#pragma once

#include <optional>
#include <string>

namespace tavscr {

// Below this many bits per pixel the display has a palette, which neither the saver's points
// nor the dialog's colours can be drawn with.
inline constexpr int least_display_depth = 15;

// The line for stderr when the screen has too few bits per pixel; nothing when it has enough
// or there is no screen to ask.
std::optional<std::string> shallow_display_message(std::optional<int> screen_depth);

}  // namespace tavscr
