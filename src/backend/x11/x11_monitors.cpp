// RandR's monitors: their geometry, which is primary, their refresh and the news of changes.
#include "backend/x11/x11_monitors.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <xcb/randr.h>

#include "backend/x11/xcb_reply.h"
#include "core/sim/tick_schedule.h"

namespace tavscr {

// Asks RandR for the monitors and recognises the events that may change them. The constructor
// settles whether RandR 1.5 is there; without it has_monitors stays false and first_event stays
// -1, so current() is empty and is_change() is false. No list is kept: current() asks the server
// anew, and refresh_hz() takes a monitor from such a list. The free functions choose the primary
// one and turn its refresh into a frame time.
X11Monitors::X11Monitors(xcb_connection_t* connection, const xcb_screen_t& screen)
    : connection(connection), root(screen.root), screen_size{screen.width_in_pixels, screen.height_in_pixels}
{
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(connection, &xcb_randr_id);
    if (!randr || !randr->present)
        return;
    const auto version = take_reply(xcb_randr_query_version_reply(
        connection, xcb_randr_query_version(connection, 1, 5), nullptr));
    // The monitor requests came with 1.5, so 1.4 is turned away here.
    if (!version || (version->major_version == 1 && version->minor_version < 5))
        return;
    has_monitors = true;
    first_event = randr->first_event;
    // A monitor set or deleted tells only as a configuration of the root window; outputs and modes
    // that change tell as RandR's own events.
    const std::uint32_t root_events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    // A core event mask is set whole: this replaces what the connection had selected on the root
    // before.
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &root_events);
    xcb_randr_select_input(connection, root,
                           XCB_RANDR_NOTIFY_MASK_SCREEN_CHANGE | XCB_RANDR_NOTIFY_MASK_OUTPUT_CHANGE |
                               XCB_RANDR_NOTIFY_MASK_CRTC_CHANGE);
}

std::vector<X11Monitor> X11Monitors::current() const
{
    std::vector<X11Monitor> monitors;
    if (!has_monitors)
        return monitors;
    // The last argument asks for active monitors only.
    const auto reply = take_reply(
        xcb_randr_get_monitors_reply(connection, xcb_randr_get_monitors(connection, root, 1), nullptr));
    if (!reply)
        return monitors;
    for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem;
         xcb_randr_monitor_info_next(&it)) {
        const xcb_randr_monitor_info_t& info = *it.data;
        X11Monitor monitor{info.name, {info.x, info.y, info.width, info.height}, info.primary != 0, XCB_NONE};
        if (xcb_randr_monitor_info_outputs_length(&info) > 0)
            monitor.first_output = xcb_randr_monitor_info_outputs(&info)[0];
        if (!monitor.geometry.empty())
            monitors.push_back(monitor);
    }
    return monitors;
}

std::vector<X11Monitor> X11Monitors::current_or_screen() const
{
    std::vector<X11Monitor> monitors = current();
    if (monitors.empty())
        monitors.push_back({XCB_ATOM_NONE, {0, 0, screen_size.width, screen_size.height}, true, XCB_NONE});
    return monitors;
}

bool X11Monitors::is_change(const xcb_generic_event_t& event) const
{
    // The top bit only marks an event sent by another client, so it is masked off.
    const int type = event.response_type & 0x7f;
    // With first_event at -1 the sums below would be -1 and 0, and 0 is the type of an X error.
    if (first_event < 0)
        return false;
    // Other windows are configured too; only the root's configuration is news of the monitors.
    if (type == XCB_CONFIGURE_NOTIFY)
        return reinterpret_cast<const xcb_configure_notify_event_t&>(event).window == root;
    return type == first_event + XCB_RANDR_SCREEN_CHANGE_NOTIFY || type == first_event + XCB_RANDR_NOTIFY;
}

// Goes from output to CRTC to mode, a round trip for each of the three replies; a link that is
// missing on the way gives 0.
double X11Monitors::refresh_hz(const X11Monitor& monitor) const
{
    if (monitor.first_output == XCB_NONE)
        return 0;
    const auto output = take_reply(xcb_randr_get_output_info_reply(
        connection, xcb_randr_get_output_info(connection, monitor.first_output, XCB_CURRENT_TIME), nullptr));
    if (!output || output->crtc == XCB_NONE)
        return 0;
    const auto crtc = take_reply(xcb_randr_get_crtc_info_reply(
        connection, xcb_randr_get_crtc_info(connection, output->crtc, XCB_CURRENT_TIME), nullptr));
    const auto resources = take_reply(xcb_randr_get_screen_resources_current_reply(
        connection, xcb_randr_get_screen_resources_current(connection, root), nullptr));
    if (!crtc || !resources)
        return 0;
    const std::span modes(xcb_randr_get_screen_resources_current_modes(resources.get()),
                          static_cast<std::size_t>(xcb_randr_get_screen_resources_current_modes_length(resources.get())));
    const auto mode = std::ranges::find(modes, crtc->mode, &xcb_randr_mode_info_t::id);
    if (mode == modes.end() || mode->htotal == 0 || mode->vtotal == 0)
        return 0;
    // Pixels per second over pixels per whole scan, blanking included: 148500000 / (2200 * 1125)
    // is 60 Hz.
    return static_cast<double>(mode->dot_clock) / (static_cast<double>(mode->htotal) * mode->vtotal);
}

// The result points into the caller's vector, so it lasts only as long as that vector is alive and
// unchanged.
const X11Monitor* primary_of(const std::vector<X11Monitor>& monitors)
{
    const auto primary = std::ranges::find_if(monitors, &X11Monitor::primary);
    if (primary != monitors.end())
        return &*primary;
    return monitors.empty() ? nullptr : &monitors.front();
}

int primary_frame_ms(const X11Monitors& monitors)
{
    // Held in a local because primary points into it. With no monitor, frame_ms_at() gets 0, just
    // as for an unknown refresh.
    const std::vector<X11Monitor> now = monitors.current();
    const X11Monitor* primary = primary_of(now);
    return frame_ms_at(primary ? monitors.refresh_hz(*primary) : 0);
}

}  // namespace tavscr
