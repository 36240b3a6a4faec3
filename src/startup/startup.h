// The program's start: what the command line asks, one copy only, settings, optional dialog, the saver.
#pragma once

#include <QApplication>

#include "startup/launch.h"

namespace tavscr {

struct Program;
class Termination;

// Runs the program to its end with the state given, or until termination asks for its end;
// returns the exit code.
int run_program(QApplication& app, const Launch& launch, Program& program, Termination& termination);

}  // namespace tavscr
