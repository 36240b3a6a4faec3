// The program's start: one copy only, settings loaded, optional dialog, then the saver.
#pragma once

#include <QApplication>

namespace tavscr {

class DisplayCursor;

// Hides the pointer and leaves the display count at exactly -1, from any count.
void hide_pointer(DisplayCursor& cursor);

// Runs the program to its end; returns the exit code.
int run_program(QApplication& app);

}  // namespace tavscr
