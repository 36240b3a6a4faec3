// A window system's side of the standalone saver: a window per monitor, its input and its drawing.
#pragma once

#include "core/saver_rules/pointer_count.h"
#include "core/session/display_events.h"

namespace tavscr {

class SaverSession;

// The program's loop drives it as DisplayEvents says.
class SaverDisplay : public DisplayEvents {
public:
    // Milliseconds between two refreshes of the primary monitor, which paces every output's ticks.
    virtual int frame_ms() const = 0;
    // One hidden window per monitor, each an output of the session for as long as it lives.
    virtual void create_windows(SaverSession& session) = 0;
    // Every window full screen on its monitor, keyboard and pointer taken. From then on a monitor
    // that comes, goes or changes gets, loses or resizes its window.
    virtual void show() = 0;
    // The pointer over the saver's windows: invisible while the count is below 0.
    virtual CursorCount& cursor() = 0;
    // The keyboard and pointer given back: the display's part of the quit routine.
    virtual void release_input() = 0;
};

}  // namespace tavscr
