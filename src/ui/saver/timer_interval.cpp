// How a saver's Timer1 follows timer_int.
#include "ui/saver/timer_interval.h"

#include <QTimer>

namespace tavscr {

void follow_timer_int(QTimer& timer, std::int16_t timer_int)
{
    if (timer_int <= 0)
        timer.stop();
    else
        timer.start(timer_int);
}

}  // namespace tavscr
