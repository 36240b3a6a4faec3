// How a saver's Timer1 follows timer_int.
#pragma once

#include <cstdint>

class QTimer;

namespace tavscr {

// Runs the timer every timer_int milliseconds; 0 or less stops it, since a Qt timer at 0 ms would
// fire without pause and the creatures are meant to stand still.
void follow_timer_int(QTimer& timer, std::int16_t timer_int);

}  // namespace tavscr
