// What the program settles before Qt opens a display: a display that cannot be opened, a session
// bus that must not be started for it, and a runtime folder for Qt.
#pragma once

#include <optional>

#include "startup/display_check.h"

namespace tavscr {

struct BeforeDisplay {
    std::optional<int> exit_code;  // the program ends here with it; else Qt may start
    XConnection x_connection;      // open until Qt has made its own (see CheckedDisplay)
};

BeforeDisplay run_before_display(int argc, char** argv);

}  // namespace tavscr
