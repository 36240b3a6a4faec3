// Drawing in a window that a screen saver host gives: the host owns the screen, its input and our end.
#pragma once

#include "startup/launch.h"
#include "startup/program.h"

namespace tavscr {

class Termination;

// Loads the settings as start-up does and runs the creatures in launch.window (0: the root window)
// until termination is requested or the window is destroyed, then returns 0; returns 1 at once
// when there is no such window. Takes no lock, hides no pointer, grabs and reads no input and
// shows no dialog: the host does all of that.
int run_in_host_window(Program& program, const Launch& launch, Termination& termination);

}  // namespace tavscr
