// How often a picture is worth sending to the screen: once per refresh.
#pragma once

class QScreen;

namespace tavscr {

// Milliseconds between two refreshes of the screen; 16 when it reports no rate.
int frame_interval_ms(const QScreen& screen);

}  // namespace tavscr
