// The user's input on the saver's windows as the session takes it: any key, a click, the wheel, and
// movements in twips from the top left of all monitors together.
#pragma once

#include <memory>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

#include "backend/x11/x11_saver_window.h"
#include "core/session/saver_session.h"

namespace tavscr {

class X11SaverInput {
public:
    using Windows = std::vector<std::unique_ptr<X11SaverWindow>>;

    X11SaverInput(const Windows& windows, double twips_per_pixel) : windows(windows), twips(twips_per_pixel) {}

    // Gives the session what the event tells of; false for an event that is no input.
    bool handle(const xcb_generic_event_t& event, SaverSession& session);

private:
    void button_pressed(const xcb_button_press_event_t& event, SaverSession& session);
    void button_released(const xcb_button_release_event_t& event, SaverSession& session);
    void moved(const xcb_motion_notify_event_t& event, SaverSession& session) const;

    const Windows& windows;
    double twips;                     // per pixel
    std::optional<OutputId> pressed;  // the output a button went down on, which its release belongs to
};

}  // namespace tavscr
