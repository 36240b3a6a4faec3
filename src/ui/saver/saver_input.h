// The input a saver window reacts to, from Qt's events or from a window of the program's own.
#pragma once

#include <QPointF>

namespace tavscr {

class SaverInput {
public:
    virtual void key_pressed() = 0;
    virtual void button_pressed() = 0;
    // over_saver_window: released where a saver window is, which a grab may make another screen's.
    virtual void button_released(bool over_saver_window) = 0;
    virtual void moved_to(QPointF global) = 0;  // in Qt's coordinates of the whole desktop
    virtual void wheel_turned() = 0;
    virtual void size_changed() = 0;  // the window has a new size, which the drawing is to follow
    // Another client or the window system closed, unmapped, destroyed or minimised the window.
    virtual void window_closed() = 0;

protected:
    ~SaverInput() = default;
};

}  // namespace tavscr
