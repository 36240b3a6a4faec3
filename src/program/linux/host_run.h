// Drawing in a window that a screen saver host gives: the host owns the screen, its input and our end.
#pragma once

#include "program/linux/launch.h"
#include "program/linux/program_paths.h"

struct xcb_connection_t;

namespace tavscr {

class TerminationSignals;

// Loads the settings as start-up does and runs the creatures in launch.window (0: the root window)
// on the program's own loop, until termination is requested or the window is destroyed, then
// returns 0; returns 1 at once when there is no such window or no X connection (connection is
// null), and when the connection breaks. Takes no lock, hides no pointer, grabs and reads no input
// and shows no dialog: the host does all of that.
int run_in_host_window(const Launch& launch, const ProgramPaths& paths, xcb_connection_t* connection,
                       TerminationSignals& termination);

}  // namespace tavscr
