// The X11 saver's windows, input and drawing on a connection of its own.
#include "backend/x11/x11_saver_display.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <span>
#include <utility>

#include "backend/x11/x11_resource_dpi.h"
#include "backend/x11/x11_setup.h"
#include "backend/x11/xcb_reply.h"

namespace tavscr {

// Runs a saver session over one X window per monitor, on a connection it owns. create_windows()
// has to come before show() and event handling, as it stores the session they report to.
// before_wait() flushes requests and sets aside events already read; after_wait() retries the
// grabs, then passes each event to the input and, if not taken there, to handle(). Monitor changes
// are only marked during handling, and follow_monitors() then matches the windows to them in one
// go.
X11SaverDisplay::X11SaverDisplay(Connection taken, const xcb_screen_t& screen)
    : owned_connection(std::move(taken)),
      connection(owned_connection.get()),
      screen(screen),
      atoms(intern_atoms(connection)),
      monitors(connection, screen),
      twips(x11_twips_per_pixel(connection, screen)),
      frame(primary_frame_ms(monitors)),
      invisible(connection, screen.root,
                [this](xcb_cursor_t cursor) {
                    // Reads savers at each call, so windows added later are covered; a new one
                    // starts with invisible.current().
                    for (const auto& saver : savers)
                        saver->set_cursor(cursor);
                }),
      input(savers, twips),
      grab(connection),
      wake(xcb_get_file_descriptor(connection))
{
}

void X11SaverDisplay::create_windows(SaverSession& saver_session)
{
    session = &saver_session;
    for (const X11Monitor& monitor : monitors.current_or_screen())
        add_window(monitor);
    xcb_flush(connection);
}

X11SaverWindow& X11SaverDisplay::add_window(const X11Monitor& monitor)
{
    // Ids only count up, so an output that comes after another has gone does not get the old one's
    // id.
    auto& saver = savers.emplace_back(std::make_unique<X11SaverWindow>(
        connection, screen, atoms, monitor.name, monitor.geometry, next_id++, twips, invisible.current()));
    session->output_added(saver->output(), saver->surface());
    return *saver;
}

X11SaverWindow* X11SaverDisplay::find(xcb_window_t window)
{
    const auto found = std::ranges::find(savers, window, &X11SaverWindow::window);
    return found != savers.end() ? found->get() : nullptr;
}

void X11SaverDisplay::show()
{
    shown = true;
    // A hidden window lost behind the dialog has ended the session: nothing would show or take input.
    if (session->ended())
        return;
    follow_monitors();  // the monitors may have changed while the dialog was open
    // follow_monitors() shows the windows it adds itself; left here are those that
    // create_windows() made hidden.
    for (const auto& saver : savers)
        if (!saver->shown())
            saver->show();
    // Tried again now that the windows are shown, since a grab fails on a window that is not
    // viewable.
    grab_input();
}

void X11SaverDisplay::follow_monitors()
{
    // Cleared before the monitors are read, so a change handled later marks them again.
    monitors_changed = false;
    // A monitor that goes takes its window along; one window a monitor is enough. With no monitor at
    // all the windows wait for the next.
    const std::vector<X11Monitor> now = monitors.current();
    if (now.empty())
        return;
    std::erase_if(savers, [&](const std::unique_ptr<X11SaverWindow>& saver) {
        const bool gone = std::ranges::find(now, saver->monitor(), &X11Monitor::name) == now.end();
        // The session hears of the removal while the window and its output still exist; the erase
        // destroys them afterwards.
        if (gone)
            session->output_removed(saver->output());
        return gone;
    });
    for (const X11Monitor& monitor : now) {
        // Matched by name, not geometry: a monitor that moves or changes its mode keeps its window
        // and output.
        if (X11SaverWindow* saver = find_on(monitor.name)) {
            if (saver->place(monitor.geometry))
                session->output_resized(saver->output());
        } else {
            add_window(monitor).show();
        }
    }
    // The main window may be another one now, or gone, so the grabs start a new round.
    grab_input();
}

X11SaverWindow* X11SaverDisplay::find_on(xcb_atom_t monitor)
{
    const auto found = std::ranges::find(savers, monitor, &X11SaverWindow::monitor);
    return found != savers.end() ? found->get() : nullptr;
}

std::vector<const X11SaverWindow*> X11SaverDisplay::windows() const
{
    std::vector<const X11SaverWindow*> all;
    for (const auto& saver : savers)
        all.push_back(saver.get());
    return all;
}

// Prefers the window on the primary monitor, else takes the first, and is null when there is none.
// Without RandR monitors primary is null, and the whole-screen window is found as the first.
const X11SaverWindow* X11SaverDisplay::main_window() const
{
    const std::vector<X11Monitor> now = monitors.current();
    const X11Monitor* primary = primary_of(now);
    const auto on_primary = std::ranges::find_if(savers, [&](const std::unique_ptr<X11SaverWindow>& saver) {
        return primary && saver->monitor() == primary->name;
    });
    if (on_primary != savers.end())
        return on_primary->get();
    return savers.empty() ? nullptr : savers.front().get();
}

void X11SaverDisplay::grab_input()
{
    const X11SaverWindow* main = main_window();
    // True means something is still not held. The first of ten tries is made at once and the other
    // nine 100 ms apart, so the saver gives up after about 0.9 s.
    if (main && grab.start(main->window()))
        wake.wake_in(X11InputGrab::retry_ms);
    else
        wake.stop();
}

void X11SaverDisplay::before_wait()
{
    // Flushed before the queue is emptied, because xcb may read events while it writes.
    xcb_flush(connection);
    // Events the connection read while it waited for a reply would not wake the loop.
    while (xcb_generic_event_t* event = xcb_poll_for_queued_event(connection))
        waiting.emplace_back(event, &std::free);
    // This replaces a pending grab retry in the timer. The retry is not lost: after_wait() sees
    // the timer run out and makes that try early.
    if (!waiting.empty())
        wake.wake_in(0);
}

// The connection reads without blocking whether or not the descriptor was readable.
void X11SaverDisplay::after_wait(bool)
{
    // ran_out() has to come first: it reads the timer, which would otherwise stay readable and
    // keep waking the loop.
    if (wake.ran_out() && !session->ended() && grab.try_again())
        wake.wake_in(X11InputGrab::retry_ms);
    // These were read before anything the connection still holds, so they go first to keep the
    // server's order.
    while (!waiting.empty()) {
        const Event event = std::move(waiting.front());
        waiting.pop_front();
        handle(*event);
    }
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
        const Event owned(event, &std::free);
        handle(*owned);
    }
    // xcb_poll_for_event() returns null both for no event and for a broken connection, so the
    // error is asked for separately.
    if (xcb_connection_has_error(connection)) {
        session->window_lost();  // the server has gone, and every window with it
        return;
    }
    // Done once after all events, however many told of a change. Before show() the mark just
    // stays, and show() follows the monitors itself.
    if (monitors_changed && shown && !session->ended())
        follow_monitors();
}

void X11SaverDisplay::handle(const xcb_generic_event_t& event)
{
    // An event the input takes goes no further.
    if (input.handle(event, *session))
        return;
    switch (event.response_type & 0x7f) {
    case XCB_EXPOSE: {
        const auto& expose = reinterpret_cast<const xcb_expose_event_t&>(event);
        if (X11SaverWindow* saver = find(expose.window))
            saver->exposed({expose.x, expose.y, expose.width, expose.height});
        break;
    }
    case XCB_CONFIGURE_NOTIFY: {
        const auto& configure = reinterpret_cast<const xcb_configure_notify_event_t&>(event);
        // The same event type tells of the root and of the saver's windows, so both are checked. A
        // mark already set is kept.
        monitors_changed = monitors_changed || monitors.is_change(event);
        if (X11SaverWindow* saver = find(configure.window); saver && saver->resized({configure.width, configure.height}))
            session->output_resized(saver->output());
        break;
    }
    case XCB_DESTROY_NOTIFY:
        window_lost(reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window);
        break;
    case XCB_UNMAP_NOTIFY: {
        // Before it shows, a window is unmapped by nobody but the saver.
        const xcb_window_t window = reinterpret_cast<const xcb_unmap_notify_event_t&>(event).window;
        if (const X11SaverWindow* saver = find(window); saver && saver->shown())
            window_lost(window);
        break;
    }
    case XCB_CLIENT_MESSAGE: {
        const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
        // The format is checked before data32 is read, as a message may carry bytes or 16-bit
        // values instead.
        if (message.type == atoms.wm_protocols && message.format == 32 &&
            message.data.data32[0] == atoms.wm_delete_window)
            window_lost(message.window);
        break;
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto& property = reinterpret_cast<const xcb_property_notify_event_t&>(event);
        if (property.atom == atoms.net_wm_state)
            state_changed(property.window);
        break;
    }
    // RandR's event numbers are given out by the server at run time, so they cannot be case
    // labels.
    default:
        monitors_changed = monitors_changed || monitors.is_change(event);
        break;
    }
}

void X11SaverDisplay::window_lost(xcb_window_t window)
{
    // A late event for a window already erased from savers finds nothing here, so removing a
    // monitor's window does not end the session.
    if (find(window))
        session->window_lost();
}

void X11SaverDisplay::state_changed(xcb_window_t window)
{
    // A manager that keeps a minimised window mapped says so in its state alone.
    if (!find(window))
        return;
    // Asks for up to 32 four-byte units, which is 32 atoms.
    const auto reply = take_reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atoms.net_wm_state, XCB_ATOM_ATOM, 0, 32), nullptr));
    if (!reply)
        return;
    const auto* states = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 12 make three atoms. A deleted property has length 0 and matches
    // nothing.
    const std::span all(states, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / sizeof(xcb_atom_t));
    if (std::ranges::find(all, atoms.net_wm_state_hidden) != all.end())
        session->window_lost();
}

void X11SaverDisplay::send_frames()
{
    for (const auto& saver : savers)
        saver->send_frame();
}

void X11SaverDisplay::release_input()
{
    grab.release();
    wake.stop();
    // Sent at once, so the ungrabs do not wait for another before_wait().
    xcb_flush(connection);
}

std::unique_ptr<X11SaverDisplay> open_x11_saver_display(std::string& error, const char* name)
{
    // Used for the messages only; xcb_connect() gets the name itself and looks up DISPLAY when
    // that is null.
    const char* shown = name ? name : std::getenv("DISPLAY");
    const std::string failure = std::string("cannot open display ") + (shown ? shown : "(DISPLAY is unset)");
    int screen_number = 0;
    // xcb_connect() returns an object even on failure, and it has to be disconnected too, so it is
    // owned before the error check.
    X11SaverDisplay::Connection connection(xcb_connect(name, &screen_number), &xcb_disconnect);
    switch (xcb_connection_has_error(connection.get())) {
    case 0:
        break;
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        error = failure + " (it has no screen " + std::to_string(screen_number) + ")";
        return nullptr;
    default:
        error = failure;
        return nullptr;
    }
    const xcb_setup_t& setup = *xcb_get_setup(connection.get());
    // Has to pass before the screens are walked, since the iterator reads from this reply.
    if (!setup_is_whole(setup)) {
        error = failure + " (the server's setup reply is cut short)";
        return nullptr;
    }
    auto screens = xcb_setup_roots_iterator(&setup);
    // Stays within the list, because a number past the last screen was already turned away as
    // XCB_CONN_CLOSED_INVALID_SCREEN.
    for (int i = 0; i < screen_number; ++i)
        xcb_screen_next(&screens);
    auto display = std::make_unique<X11SaverDisplay>(std::move(connection), *screens.data);
    if (display->fd() < 0) {
        error = failure + " (no descriptor to wait on: " + std::strerror(errno) + ")";
        return nullptr;
    }
    return display;
}

}  // namespace tavscr
