// The host's window as the saver's screen: the same creatures on the same tick, drawn with xcb.
#include "program/linux/host_run.h"

#include <cstdio>
#include <xcb/xcb.h>

#include "backend/x11/host_window.h"
#include "backend/x11/x11_connection.h"
#include "backend/x11/x11_monitors.h"
#include "backend/x11/x11_resource_dpi.h"
#include "backend/x11/x11_window_surface.h"
#include "backend/x11/xcb_reply.h"
#include "core/session/display_events.h"
#include "core/session/saver_session.h"
#include "core/session/session_clock.h"
#include "core/sim/clock_mixed_random.h"
#include "core/saver_rules/display_depth.h"
#include "program/linux/saver_loop.h"
#include "program/linux/settings_loader.h"

namespace tavscr {

namespace {

// The saver in one host window, its one output: the session's wake-ups draw and send what they drew;
// the host's window and termination end it, as the host has all the input.
class HostSaver final : public DisplayEvents, public HostWindow::Listener {
public:
    HostSaver(Settings settings, xcb_connection_t* connection, HostWindow& host)
        : connection(connection),
          host(host),
          random(steady_clock_count),
          // A host's window has no refresh of its own: the primary monitor's paces it, as the saver's.
          session(std::move(settings), random, primary_frame_ms(X11Monitors(connection, *display_screen(connection))),
                  nullptr),
          surface(connection, host.id(), host.size(), x11_twips_per_pixel(connection, *display_screen(connection)))
    {
        session.output_added(the_window, surface);
        session.reset_cur_n();
        session.init_creatures();
        surface.flush();
        session.start_timer(steady_clock_ms());
    }

    SaverSession& saver_session() { return session; }
    bool connection_broke() const { return broke; }

    int fd() const override { return xcb_get_file_descriptor(connection); }
    void before_wait() override { xcb_flush(connection); }

    // Reads the connection only when it has something: most wake-ups are the timer's.
    void after_wait(bool readable) override
    {
        const auto next_event = [&] {
            return take_reply(readable ? xcb_poll_for_event(connection) : xcb_poll_for_queued_event(connection));
        };
        while (const auto event = next_event())
            host.handle(*event, *this);
        if (xcb_connection_has_error(connection)) {
            broke = true;
            session.window_lost();
        }
    }

    void send_frames() override { surface.flush(); }

    void resized(PixelSize pixels) override
    {
        surface.resize(pixels);
        session.output_resized(the_window);
    }

    void exposed(PixelRect area) override
    {
        surface.repaint(area);
        surface.flush();
    }

    void window_destroyed() override { session.window_lost(); }

private:
    static constexpr OutputId the_window = 0;

    xcb_connection_t* connection;
    HostWindow& host;
    ClockMixedRandom random;
    SaverSession session;
    X11WindowSurface surface;
    bool broke = false;
};

}  // namespace

int run_in_host_window(const Launch& launch, const ProgramPaths& paths, xcb_connection_t* connection,
                       TerminationSignals& termination)
{
    if (!connection) {
        std::fprintf(stderr, "tavscr: drawing in a given window needs an X11 display\n");
        return 1;
    }
    // Before the window: on a palette display nothing can be drawn in any.
    if (const auto message = shallow_display_message(display_screen(connection)->root_depth)) {
        std::fprintf(stderr, "%s\n", message->c_str());
        return 1;
    }
    HostWindow host(connection, launch.window);
    if (!host.exists()) {
        std::fprintf(stderr, "tavscr: there is no X window 0x%x to draw in\n", launch.window);
        return 1;
    }
    Settings settings;
    load_settings(settings, paths.ini_path, launch.overrides);
    HostSaver saver(std::move(settings), connection, host);
    run_saver_loop(saver.saver_session(), saver, termination);
    return saver.connection_broke() ? 1 : 0;
}

}  // namespace tavscr
