// What the program settles before Qt opens a display: the answers that need none, a display that
// cannot be opened, and a session bus that must not be started for it.
#pragma once

#include <optional>

namespace tavscr {

// The exit code when the program ends here, else nothing: Qt may start.
std::optional<int> run_before_display(int argc, char** argv);

}  // namespace tavscr
