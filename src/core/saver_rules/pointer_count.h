// The pointer's display count as start-up hides the pointer and the quit routine gives it back.
#pragma once

namespace tavscr {

// A show/hide counter of the mouse pointer: hidden while the count is below 0.
class CursorCount {
public:
    virtual ~CursorCount() = default;

    virtual int show_cursor(bool show) = 0;  // returns the new count
};

// Hides the pointer and leaves the display count at exactly -1, from any count.
void hide_pointer(CursorCount& cursor);

// Brings the pointer back, leaving the count at 1 from start-up's -1.
void restore_pointer(CursorCount& cursor);

}  // namespace tavscr
