// The program's start: what the command line asks, one copy only, settings, optional dialog, the saver.
#pragma once

#include <QApplication>

#include "startup/launch.h"

namespace tavscr {

struct Program;

// Runs the program to its end with the state given; returns the exit code.
int run_program(QApplication& app, const Launch& launch, Program& program);

}  // namespace tavscr
