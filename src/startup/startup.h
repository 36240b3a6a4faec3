// The program's start: what the command line asks, one copy only, settings, optional dialog, the saver.
#pragma once

#include <QApplication>

#include "startup/launch.h"

namespace tavscr {

class DisplayCursor;
struct Program;

// Hides the pointer and leaves the display count at exactly -1, from any count.
void hide_pointer(DisplayCursor& cursor);

// Runs the program to its end with the state given; returns the exit code.
int run_program(QApplication& app, const Launch& launch, Program& program);

}  // namespace tavscr
