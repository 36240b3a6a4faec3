// The program's start without a toolkit: what the command line asks, and each mode on its parts.
#pragma once

namespace tavscr {

// Runs the program to its end and returns the exit code; dies by the termination signal that
// ended it, once everything is let go. argc and argv are main()'s, the toolkit's to take its
// options from where a dialog needs it.
int start_program(int& argc, char** argv);

}  // namespace tavscr
