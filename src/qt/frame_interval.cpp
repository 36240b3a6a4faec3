// The screen's refresh interval.
#include "qt/frame_interval.h"

#include <QScreen>

#include "sim/tick_schedule.h"

namespace tavscr {

int frame_interval_ms(const QScreen& screen)
{
    return frame_ms_at(screen.refreshRate());
}

}  // namespace tavscr
