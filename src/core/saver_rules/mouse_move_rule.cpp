// When a mouse movement ends the saver.
#include "core/saver_rules/mouse_move_rule.h"

namespace tavscr {

bool MouseMoveRule::ends_saver(double x, double y)
{
    if (mouse_x0 == 0 && mouse_y0 == 0) {
        mouse_x0 = x;
        mouse_y0 = y;
        return false;
    }
    return x != mouse_x0 || y != mouse_y0;
}

}  // namespace tavscr
