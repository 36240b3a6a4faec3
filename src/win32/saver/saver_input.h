// What a saver window hands on: the input that may end the saver, its timer's wake-ups, its changes.
#pragma once

namespace tavscr {

class SaverWindow;

class SaverInput {
public:
    virtual ~SaverInput() = default;

    virtual void input_ends_saver() = 0;                   // a key or a click
    virtual void mouse_moved(double x, double y) = 0;      // twips from the desktop's top left
    virtual void wake_up() = 0;                            // the timer's
    virtual void resized(SaverWindow& window) = 0;         // its client area has a new size
    virtual void window_destroyed() = 0;                   // by the system, or with its parent
};

}  // namespace tavscr
