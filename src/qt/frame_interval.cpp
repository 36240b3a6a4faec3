// The screen's refresh interval.
#include "qt/frame_interval.h"

#include <QScreen>
#include <algorithm>
#include <cmath>

namespace tavscr {

int frame_interval_ms(const QScreen& screen)
{
    const double hz = screen.refreshRate();
    return hz >= 1 ? std::max(1, static_cast<int>(std::lround(1000.0 / hz))) : 16;
}

}  // namespace tavscr
