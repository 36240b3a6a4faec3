// The standalone saver on an X server of its own connection: a full-screen window per RandR monitor.
#pragma once

#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <vector>
#include <xcb/xcb.h>

#include "backend/x11/timed_descriptor.h"
#include "backend/x11/x11_atoms.h"
#include "backend/x11/x11_input_grab.h"
#include "backend/x11/x11_invisible_cursor.h"
#include "backend/x11/x11_monitors.h"
#include "backend/x11/x11_saver_input.h"
#include "backend/x11/x11_saver_window.h"
#include "core/session/saver_display.h"

namespace tavscr {

// The windows stay outputs of the session they were made for; the session must not tick once the
// display is gone. Windows closed, destroyed, unmapped or minimised by others end the session.
class X11SaverDisplay final : public SaverDisplay {
public:
    using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

    // On a connection whose setup has been checked, on one of its screens.
    X11SaverDisplay(Connection connection, const xcb_screen_t& screen);

    // Bits per pixel of the root window's visual, for the refusal of palette displays.
    int root_depth() const { return screen.root_depth; }
    double twips_per_pixel() const { return twips; }

    int frame_ms() const override { return frame; }
    void create_windows(SaverSession& session) override;
    void show() override;
    CursorCount& cursor() override { return invisible.count(); }
    int fd() const override { return wake.fd(); }
    void before_wait() override;
    void after_wait(bool readable) override;
    void send_frames() override;
    void release_input() override;

    // For tests: the windows in the order they came, and the one that holds the grabs.
    std::vector<const X11SaverWindow*> windows() const;
    const X11SaverWindow* main_window() const;
    const X11InputGrab& input_grab() const { return grab; }

private:
    using Event = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

    X11SaverWindow& add_window(const X11Monitor& monitor);
    X11SaverWindow* find(xcb_window_t window);
    X11SaverWindow* find_on(xcb_atom_t monitor);
    void follow_monitors();
    void grab_input();
    void handle(const xcb_generic_event_t& event);
    void window_lost(xcb_window_t window);
    void state_changed(xcb_window_t window);

    Connection owned_connection;  // first in, last out: every member below still sends on it
    xcb_connection_t* connection;
    const xcb_screen_t& screen;
    X11Atoms atoms;
    X11Monitors monitors;
    double twips;  // twips per pixel at the display's logical resolution
    int frame;
    SaverSession* session = nullptr;
    std::vector<std::unique_ptr<X11SaverWindow>> savers;  // before the cursor, which applies to them to the last
    X11InvisibleCursor invisible;
    X11SaverInput input;
    X11InputGrab grab;
    TimedDescriptor wake;  // the connection, and the next try of the grabs or events already read
    std::deque<Event> waiting;  // read by the connection between two waits
    OutputId next_id = 0;
    bool shown = false;
    bool monitors_changed = false;
};

// The X server named, else the one $DISPLAY names, on a connection of its own; none and the reason,
// in one line, when there is none to show on.
std::unique_ptr<X11SaverDisplay> open_x11_saver_display(std::string& error, const char* name = nullptr);

}  // namespace tavscr
