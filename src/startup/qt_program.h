// The modes that still run on Qt: the standalone saver and the dialogs, in a module loaded on demand.
#pragma once

// The module's one entry, looked up by this name: runs the program to its end with the whole
// command line, which the caller has found to ask for none of the modes it runs itself.
extern "C" int tavscr_qt_program(int argc, char** argv);
