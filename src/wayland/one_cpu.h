// Keeping every thread of the program on one CPU, where passing an event between threads is cheap.
#pragma once

namespace tavscr {

// Every thread there is, and so every thread they start later, runs on the CPU the caller runs on
// now. False if some thread could not be moved.
bool keep_threads_on_current_cpu();

}  // namespace tavscr
