// When a mouse movement ends the saver: the first reported position is only remembered.
#pragma once

namespace tavscr {

class MouseMoveRule {
public:
    // True when the pointer has moved away from the remembered position.
    bool ends_saver(double x, double y);  // twips

private:
    // (0, 0) doubles as "nothing remembered yet", so a pointer resting there is never taken as a move.
    double mouse_x0 = 0;
    double mouse_y0 = 0;
};

}  // namespace tavscr
