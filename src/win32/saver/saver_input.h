// What a saver window hands on: the input that may end the saver and its timer's wake-ups.
#pragma once

namespace tavscr {

class SaverInput {
public:
    virtual ~SaverInput() = default;

    virtual void input_ends_saver() = 0;                   // a key or a click
    virtual void mouse_moved(double x, double y) = 0;      // twips from the desktop's top left
    virtual void wake_up() = 0;                            // the timer's
};

}  // namespace tavscr
