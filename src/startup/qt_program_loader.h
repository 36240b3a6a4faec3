// Loading the module of the modes that run on Qt, so that the program itself maps no Qt.
#pragma once

namespace tavscr {

// Runs tavscr_qt_program from the module beside the program (a build tree or a copy in a folder
// of its own), else from the installed module folder; says why on stderr and returns 1 when there
// is none that loads.
int run_qt_program(int argc, char** argv);

}  // namespace tavscr
