// Keys, buttons, the wheel and the pointer's movements on the saver's X windows.
#include "backend/x11/x11_saver_input.h"

#include <algorithm>
#include <climits>

namespace tavscr {

namespace {

bool is_wheel(xcb_button_t button) { return button >= 4 && button <= 7; }  // up, down, left, right

}  // namespace

bool X11SaverInput::handle(const xcb_generic_event_t& event, SaverSession& session)
{
    switch (event.response_type & 0x7f) {
    case XCB_KEY_PRESS:
        session.key();
        return true;
    case XCB_BUTTON_PRESS:
        button_pressed(reinterpret_cast<const xcb_button_press_event_t&>(event), session);
        return true;
    case XCB_BUTTON_RELEASE:
        button_released(reinterpret_cast<const xcb_button_release_event_t&>(event), session);
        return true;
    case XCB_MOTION_NOTIFY:
        moved(reinterpret_cast<const xcb_motion_notify_event_t&>(event), session);
        return true;
    default:
        return false;
    }
}

void X11SaverInput::button_pressed(const xcb_button_press_event_t& event, SaverSession& session)
{
    if (is_wheel(event.detail)) {
        session.wheel();
        return;
    }
    const auto on = std::ranges::find(windows, event.event, &X11SaverWindow::window);
    if (on != windows.end()) {
        pressed = (*on)->output();
        session.button_pressed(*pressed);
    }
}

void X11SaverInput::button_released(const xcb_button_release_event_t& event, SaverSession& session)
{
    if (is_wheel(event.detail))
        return;
    // Under the grab the release comes wherever the pointer is; one away from every saver window is
    // no click, and one over another monitor's window belongs to the press.
    const bool over_saver = std::ranges::any_of(windows, [&](const std::unique_ptr<X11SaverWindow>& window) {
        return window->geometry().contains(event.root_x, event.root_y);
    });
    if (over_saver && pressed)
        session.button_released(*pressed);
    pressed.reset();
}

void X11SaverInput::moved(const xcb_motion_notify_event_t& event, SaverSession& session) const
{
    if (windows.empty())
        return;
    int left = INT_MAX;
    int top = INT_MAX;
    for (const auto& window : windows) {
        left = std::min(left, window->geometry().x);
        top = std::min(top, window->geometry().y);
    }
    session.moved((event.root_x - left) * twips, (event.root_y - top) * twips);
}

}  // namespace tavscr
