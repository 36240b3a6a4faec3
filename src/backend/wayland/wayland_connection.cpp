// The program's own Wayland connection: its globals, its outputs, and its events on the main thread.
#include "backend/wayland/wayland_connection.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <wayland-client.h>

#include "backend/wayland/release_proxy.h"
#include "backend/wayland/seat_input.h"
#include "xdg-output-unstable-v1-client.h"
#include "xdg-shell-client.h"

namespace tavscr {

namespace {

// Opens the program's display connection, binds the globals the registry announces and keeps a
// list of the outputs. An output's properties arrive one event at a time and are stored in its
// WaylandOutput; a done event then tells the watchers. shared() hands out the same connection for
// as long as someone holds it. A wait on fd() belongs between before_wait() and after_wait(),
// which read and dispatch events on the calling thread.
constexpr std::uint32_t output_version = 4;       // the first with the output's name
constexpr std::uint32_t xdg_output_version = 2;   // the first with the output's name

// A compositor may take a client that leaves pings unanswered for hung.
void on_ping(void*, xdg_wm_base* shell, std::uint32_t serial) { xdg_wm_base_pong(shell, serial); }
constexpr xdg_wm_base_listener shell_listener{on_ping};

WaylandOutput& output_of(void* data) { return *static_cast<WaylandOutput*>(data); }

void on_geometry(void* data, wl_output*, std::int32_t x, std::int32_t y, std::int32_t, std::int32_t, std::int32_t,
                 const char*, const char*, std::int32_t)
{
    // This position counts only while xdg-output has given no logical size; see geometry().
    output_of(data).x = x;
    output_of(data).y = y;
}
void on_mode(void* data, wl_output*, std::uint32_t flags, std::int32_t width, std::int32_t height,
             std::int32_t refresh)
{
    // An output may list several modes, of which only the current one describes it.
    if (!(flags & WL_OUTPUT_MODE_CURRENT))
        return;
    output_of(data).mode = {width, height};
    // The protocol counts in millihertz, so 60000 is 60 Hz; a negative rate becomes 0.
    output_of(data).refresh_mhz = std::max(0, refresh);
}
// At least 1, because geometry() divides by it.
void on_scale(void* data, wl_output*, std::int32_t factor) { output_of(data).scale = std::max(1, factor); }
void on_name(void* data, wl_output*, const char* name) { output_of(data).name = name; }
void on_description(void*, wl_output*, const char*) {}

void on_xdg_position(void* data, zxdg_output_v1*, std::int32_t x, std::int32_t y)
{
    output_of(data).logical.x = x;
    output_of(data).logical.y = y;
}
void on_xdg_size(void* data, zxdg_output_v1*, std::int32_t width, std::int32_t height)
{
    output_of(data).logical.width = width;
    output_of(data).logical.height = height;
}
// Every property of the output is told, so those who look for it may find it now.
void told(WaylandOutput& output)
{
    // A compositor too old to name its outputs still has the saver's windows find each by a name.
    if (output.described() && output.name.empty())
        output.name = "wl_output-" + std::to_string(output.global);
    // Both wl_output and xdg-output end their properties with a done event, so one change may
    // reach the watchers twice.
    output.connection->tell_outputs_changed();
}
void on_output_done(void* data, wl_output*)
{
    output_of(data).output_done = true;
    told(output_of(data));
}
void on_xdg_done(void* data, zxdg_output_v1*)
{
    // From version 3 on, xdg-output need not send this event; the manager is bound at version 2,
    // which does.
    output_of(data).xdg_done = true;
    told(output_of(data));
}
void on_xdg_name(void* data, zxdg_output_v1*, const char* name)
{
    // wl_output's own name wins from version 4: xdg-output's may be another.
    if (wl_output_get_version(output_of(data).output) < output_version)
        output_of(data).name = name;
}
void on_xdg_description(void*, zxdg_output_v1*, const char*) {}
constexpr zxdg_output_v1_listener xdg_output_listener{on_xdg_position, on_xdg_size, on_xdg_done, on_xdg_name,
                                                      on_xdg_description};

// Destroys only the proxies, the xdg-output before the output it describes; the WaylandOutput
// itself stays with its owner.
void release(const WaylandOutput& output)
{
    if (output.xdg_output)
        zxdg_output_v1_destroy(output.xdg_output);
    release_proxy(output.output, WL_OUTPUT_RELEASE_SINCE_VERSION, wl_output_release, wl_output_destroy);
}

// Asking for a higher version than the compositor announced is a protocol error that ends the
// connection, so callers cap or check the version first.
template <typename Proxy>
Proxy* bind(wl_registry* registry, std::uint32_t global, const wl_interface& interface, std::uint32_t version)
{
    return static_cast<Proxy*>(wl_registry_bind(registry, global, &interface, version));
}

}  // namespace

// A mode of 3840x2160 at scale 2 gives 1920x1080 at x, y when there is no logical size.
PixelRect WaylandOutput::geometry() const
{
    if (!logical.empty())
        return logical;
    // Without xdg-output the compositor's logical size is the mode's, shrunk by the scale.
    return {x, y, mode.width / scale, mode.height / scale};
}

void WaylandConnection::on_global(void* data, wl_registry* registry, std::uint32_t global, const char* interface,
                                  std::uint32_t version)
{
    auto& self = *static_cast<WaylandConnection*>(data);
    const auto is = [interface](const wl_interface& known) { return std::strcmp(interface, known.name) == 0; };
    if (is(wl_compositor_interface)) {
        self.compositor_global = bind<wl_compositor>(registry, global, wl_compositor_interface, std::min(version, 4u));
    } else if (is(wl_shm_interface)) {
        self.has_shm = true;  // each drawing binds its own, on a queue of its own
    } else if (is(xdg_wm_base_interface)) {
        self.shell_global = bind<xdg_wm_base>(registry, global, xdg_wm_base_interface, 1);
        xdg_wm_base_add_listener(self.shell_global, &shell_listener, nullptr);
    } else if (is(zxdg_output_manager_v1_interface) && version >= xdg_output_version) {
        self.output_manager =
            bind<zxdg_output_manager_v1>(registry, global, zxdg_output_manager_v1_interface, xdg_output_version);
        // Globals come in no fixed order: outputs announced before the manager are described now,
        // later ones in add_output.
        for (const auto& output : self.outputs)
            self.describe_output(*output);
    } else if (is(wl_output_interface)) {
        self.add_output(global, version);
    } else if (is(wl_seat_interface) && !self.seat) {
        // Only the first seat is bound, and any further one is passed over.
        self.seat = std::make_unique<SeatInput>(bind<wl_seat>(registry, global, wl_seat_interface, std::min(version, 5u)));
        // hide_pointer may have been called before there was a seat, so the stored wish is handed
        // on.
        self.seat->hide_pointer(self.pointer_hidden);
    }
}

void WaylandConnection::on_global_remove(void* data, wl_registry*, std::uint32_t global)
{
    auto& self = *static_cast<WaylandConnection*>(data);
    // A removal names only the global's number, so one that is not an output's finds nothing and
    // is ignored.
    const auto gone = std::ranges::find(self.outputs, global, [](const auto& output) { return output->global; });
    if (gone == self.outputs.end())
        return;
    // The proxies are released first, since erasing frees the WaylandOutput that holds them.
    release(**gone);
    self.outputs.erase(gone);
    // Told after the erase, so a watcher that looks the output up by name no longer finds it.
    self.tell_outputs_changed();
}

void WaylandConnection::add_output(std::uint32_t global, std::uint32_t version)
{
    static constexpr wl_output_listener listener{on_geometry, on_mode, on_output_done,
                                                 on_scale,    on_name, on_description};
    // Each output has its own allocation, so the address its listeners hold stays good when the
    // vector grows.
    auto& output = *outputs.emplace_back(std::make_unique<WaylandOutput>());
    output.global = global;
    output.connection = this;
    output.output = bind<wl_output>(registry, global, wl_output_interface, std::min(version, output_version));
    wl_output_add_listener(output.output, &listener, &output);
    describe_output(output);
}

void WaylandConnection::describe_output(WaylandOutput& output)
{
    // xdg-output tells the output's logical place, and its name before wl_output's version 4.
    if (output.xdg_output || !output_manager)
        return;
    // The new object's listener fills the same WaylandOutput as wl_output's, which is how the two
    // sources come together.
    output.xdg_output = zxdg_output_manager_v1_get_xdg_output(output_manager, output.output);
    zxdg_output_v1_add_listener(output.xdg_output, &xdg_output_listener, &output);
}

std::shared_ptr<WaylandConnection> WaylandConnection::shared(std::string& error)
{
    // A weak pointer, so the connection closes with its last holder and the next call opens a new
    // one.
    static std::weak_ptr<WaylandConnection> current;
    if (auto connection = current.lock())
        return connection;
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        // Connecting with a null name makes libwayland read this variable and fall back to
        // wayland-0, which the message mirrors.
        const char* name = std::getenv("WAYLAND_DISPLAY");
        error = "cannot open Wayland display \"" + std::string(name ? name : "wayland-0") +
                "\": " + std::strerror(errno);
        return nullptr;
    }
    std::shared_ptr<WaylandConnection> connection(new WaylandConnection(display));
    // An incomplete connection is not stored in current: it closes on return, and the next call
    // tries afresh.
    if (!connection->complete()) {
        error = "the Wayland compositor offers no wl_compositor, wl_shm or xdg_wm_base";
        return nullptr;
    }
    current = connection;
    return connection;
}

WaylandConnection::WaylandConnection(wl_display* display) : connection(display)
{
    static constexpr wl_registry_listener listener{on_global, on_global_remove};
    registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, this);
    // The globals, then the outputs' names, modes and places.
    wl_display_roundtrip(display);
    // on_global sends its binds during the first round trip, so their answers are certain to be in
    // only after a second.
    wl_display_roundtrip(display);
}

WaylandConnection::~WaylandConnection()
{
    // Every proxy has to go before the display does, and the seat's destructor still sends
    // requests.
    seat.reset();
    for (const auto& output : outputs)
        release(*output);
    if (output_manager)
        zxdg_output_manager_v1_destroy(output_manager);
    if (shell_global)
        xdg_wm_base_destroy(shell_global);
    if (compositor_global)
        wl_compositor_destroy(compositor_global);
    wl_registry_destroy(registry);
    wl_display_roundtrip(connection);  // the destruction reaches the compositor before the connection goes
    wl_display_disconnect(connection);
}

const WaylandOutput* WaylandConnection::output_named(const std::string& name) const
{
    const auto found = std::ranges::find(outputs, name, [](const auto& output) { return output->name; });
    // An output not yet named has an empty name, so an empty search must not match it. Of two
    // outputs with one name, the first is found.
    return found != outputs.end() && !name.empty() ? found->get() : nullptr;
}

// The pointers are borrowed and go stale once the compositor removes the output.
std::vector<const WaylandOutput*> WaylandConnection::outputs_described() const
{
    std::vector<const WaylandOutput*> described;
    for (const auto& output : outputs)
        if (output->described())
            described.push_back(output.get());
    return described;
}

void WaylandConnection::watch_outputs(OutputsWatcher& watcher)
{
    // Only the address is kept, so a watcher has to unwatch before it is destroyed.
    watchers.push_back(&watcher);
}

void WaylandConnection::unwatch_outputs(OutputsWatcher& watcher)
{
    std::erase(watchers, &watcher);
}

void WaylandConnection::tell_outputs_changed()
{
    // A watcher may stop watching, or another start, while they are told.
    const std::vector<OutputsWatcher*> told = watchers;
    // The loop runs over the copy but checks the live list: a watcher removed by an earlier one,
    // and perhaps destroyed, is skipped, while one just added waits for the next change.
    for (OutputsWatcher* watcher : told)
        if (std::ranges::find(watchers, watcher) != watchers.end())
            watcher->outputs_changed();
}

void WaylandConnection::forget_surface(wl_surface* surface)
{
    if (seat)
        seat->forget(surface);
}

void WaylandConnection::hide_pointer(bool hidden)
{
    // Remembered here as well, for a seat that is announced later.
    pointer_hidden = hidden;
    if (seat)
        seat->hide_pointer(hidden);
}

int WaylandConnection::fd() const
{
    return wl_display_get_fd(connection);
}

void WaylandConnection::flush()
{
    wl_display_flush(connection);
}

void WaylandConnection::before_wait()
{
    // Preparing to read fails while events are still queued. They are dispatched first, or the
    // wait could sleep on the socket with work already at hand.
    while (!broken && wl_display_prepare_read(connection) != 0)
        broken = wl_display_dispatch_pending(connection) < 0;
    // Records that after_wait owes libwayland either a read or a cancel.
    reading = !broken;
    // Flushed last, so requests made by the listeners just run also leave before the wait.
    flush();
}

bool WaylandConnection::after_wait(bool readable)
{
    // Clearing the flag keeps a second call from reading without a new preparation.
    if (std::exchange(reading, false)) {
        // A prepared read that is neither done nor cancelled would block other threads reading
        // this display.
        if (!readable)
            wl_display_cancel_read(connection);
        else if (wl_display_read_events(connection) != 0)
            broken = true;
    }
    // Reading only queues events, and the listeners run here. This happens without a readable
    // socket too, as a read for another queue may have filled this one.
    if (!broken && wl_display_dispatch_pending(connection) < 0)
        broken = true;
    // Once false it stays false, because broken is not reset here or in before_wait.
    return !broken;
}

}  // namespace tavscr
