// Everything the program holds for its whole run, owned by start-up and lent to the windows.
#pragma once

#include "qt/display_cursor.h"
#include "qt/help_viewer.h"
#include "settings/settings.h"
#include "sim/clock_mixed_random.h"
#include "startup/program_paths.h"

namespace tavscr {

struct Program {
    explicit Program(ProgramPaths paths);

    ProgramPaths paths;
    Settings settings;
    ClockMixedRandom random;
    DisplayCursor cursor;
    HelpViewer help;
};

}  // namespace tavscr
