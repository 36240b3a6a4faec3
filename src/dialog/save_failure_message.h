// What the settings dialog says when confirming could not save the settings.
#pragma once

#include <string>
#include <string_view>

namespace tavscr {

// UTF-8; the file as the platform spells paths, and the reason the save gave.
std::string save_failure_message(std::string_view file, std::string_view reason);

}  // namespace tavscr
