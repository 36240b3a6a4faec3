// The program's own Wayland connection: its globals, its outputs by name, and its events on the main thread.
#include "wayland/wayland_connection.h"

#include <QAbstractEventDispatcher>
#include <algorithm>
#include <cstring>
#include <wayland-client.h>

#include "wayland/release_proxy.h"
#include "wayland/seat_input.h"
#include "xdg-output-unstable-v1-client.h"
#include "xdg-shell-client.h"

namespace tavscr {

namespace {

// Opens one shared connection and binds its globals as the registry announces them: compositor,
// shell, outputs and the first seat. The constructor waits for two roundtrips; after that a socket
// notifier and the event dispatcher's aboutToBlock keep the default queue moving. What the
// compositor tells of an output gathers in its WaylandOutput, and each done event emits
// outputs_changed, so that listeners look their output up by name again. The destructor lets go of
// the proxies before it disconnects.
constexpr std::uint32_t output_version = 4;       // the first with the output's name
constexpr std::uint32_t xdg_output_version = 2;   // the first with the output's name

// A compositor may take a client that leaves pings unanswered for hung.
void on_ping(void*, xdg_wm_base* shell, std::uint32_t serial) { xdg_wm_base_pong(shell, serial); }
constexpr xdg_wm_base_listener shell_listener{on_ping};

WaylandOutput& output_of(void* data) { return *static_cast<WaylandOutput*>(data); }

void on_geometry(void*, wl_output*, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                 const char*, const char*, std::int32_t)
{
}
void on_mode(void*, wl_output*, std::uint32_t, std::int32_t, std::int32_t, std::int32_t) {}
void on_scale(void* data, wl_output*, std::int32_t factor) { output_of(data).scale = std::max(1, factor); }
void on_name(void* data, wl_output*, const char* name) { output_of(data).name = QString::fromUtf8(name); }
void on_description(void*, wl_output*, const char*) {}

void on_xdg_position(void*, zxdg_output_v1*, std::int32_t, std::int32_t) {}
void on_xdg_size(void*, zxdg_output_v1*, std::int32_t, std::int32_t) {}
// Every property of the output is told, so those who look for it by name may find it now.
void on_done(void* data) { output_of(data).connection->tell_outputs_changed(); }
void on_output_done(void* data, wl_output*) { on_done(data); }
void on_xdg_done(void* data, zxdg_output_v1*) { on_done(data); }
void on_xdg_name(void* data, zxdg_output_v1*, const char* name) { output_of(data).name = QString::fromUtf8(name); }
void on_xdg_description(void*, zxdg_output_v1*, const char*) {}
constexpr zxdg_output_v1_listener xdg_output_listener{on_xdg_position, on_xdg_size, on_xdg_done, on_xdg_name,
                                                      on_xdg_description};

void release(const WaylandOutput& output)
{
    // The xdg_output was made from the wl_output, so it goes first.
    if (output.xdg_output)
        zxdg_output_v1_destroy(output.xdg_output);
    release_proxy(output.output, WL_OUTPUT_RELEASE_SINCE_VERSION, wl_output_release, wl_output_destroy);
}

// Binding a higher version than was announced is a protocol error, which ends the connection.
// Callers avoid it by taking the smaller of the two, by checking beforehand, or by asking for
// version 1.
template <typename Proxy>
Proxy* bind(wl_registry* registry, std::uint32_t global, const wl_interface& interface, std::uint32_t version)
{
    return static_cast<Proxy*>(wl_registry_bind(registry, global, &interface, version));
}

}  // namespace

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
        // Globals come in any order: outputs announced before the manager could not be described
        // in add_output, so they are now.
        for (const auto& output : self.outputs)
            self.describe_output(*output);
    } else if (is(wl_output_interface)) {
        self.add_output(global, version);
    } else if (is(wl_seat_interface) && !self.seat) {
        self.seat = std::make_unique<SeatInput>(bind<wl_seat>(registry, global, wl_seat_interface, std::min(version, 5u)));
    }
}

void WaylandConnection::on_global_remove(void* data, wl_registry*, std::uint32_t global)
{
    auto& self = *static_cast<WaylandConnection*>(data);
    // A removal gives only the global's number; one that belongs to no output is ignored.
    const auto gone = std::ranges::find(self.outputs, global, [](const auto& output) { return output->global; });
    if (gone == self.outputs.end())
        return;
    // The proxies go before the record their listeners point to, and the signal comes last, when a
    // lookup by name no longer finds this output.
    release(**gone);
    self.outputs.erase(gone);
    emit self.outputs_changed();
}

void WaylandConnection::add_output(std::uint32_t global, std::uint32_t version)
{
    static constexpr wl_output_listener listener{on_geometry, on_mode, on_output_done,
                                                 on_scale,    on_name, on_description};
    // Each record is allocated by itself, so the address given to the listeners holds when the
    // vector grows.
    auto& output = *outputs.emplace_back(std::make_unique<WaylandOutput>());
    output.global = global;
    output.connection = this;
    // Announced at 3, the output is bound at 3 and gets its name from xdg-output; announced at 5,
    // it is bound at 4 and tells the name itself.
    output.output = bind<wl_output>(registry, global, wl_output_interface, std::min(version, output_version));
    wl_output_add_listener(output.output, &listener, &output);
    describe_output(output);
}

// Called both when an output comes and when the manager does; whichever is later does the work,
// and an output that already has its xdg_output is left alone.
void WaylandConnection::describe_output(WaylandOutput& output)
{
    // wl_output tells the name itself from version 4; before it, xdg-output does.
    if (output.xdg_output || !output_manager || wl_output_get_version(output.output) >= output_version)
        return;
    output.xdg_output = zxdg_output_manager_v1_get_xdg_output(output_manager, output.output);
    zxdg_output_v1_add_listener(output.xdg_output, &xdg_output_listener, &output);
}

std::shared_ptr<WaylandConnection> WaylandConnection::shared()
{
    // Weak, so that the last holder closes the connection and the next call opens a new one.
    static std::weak_ptr<WaylandConnection> current;
    if (auto connection = current.lock())
        return connection;
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return nullptr;
    std::shared_ptr<WaylandConnection> connection(new WaylandConnection(display));
    // An incomplete connection is closed by its destructor on return and never remembered, so a
    // later call tries afresh.
    if (!connection->complete())
        return nullptr;
    current = connection;
    return connection;
}

WaylandConnection::WaylandConnection(wl_display* display) : connection(display)
{
    static constexpr wl_registry_listener listener{on_global, on_global_remove};
    registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, this);
    // The globals, then the outputs' names and scales.
    wl_display_roundtrip(display);
    // The listeners already run inside these roundtrips, but nobody can be connected to
    // outputs_changed yet.
    wl_display_roundtrip(display);
    if (!complete())
        return;
    readable = std::make_unique<QSocketNotifier>(wl_display_get_fd(display), QSocketNotifier::Read);
    connect(readable.get(), &QSocketNotifier::activated, this, &WaylandConnection::read_events);
    // What was sent must reach the compositor before the program sleeps, and what another read
    // queued must be handled.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &WaylandConnection::dispatch_queued);
}

WaylandConnection::~WaylandConnection()
{
    // The notifier must go before the disconnect closes the descriptor it watches, and the proxies
    // after it need the connection still open.
    readable.reset();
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

const WaylandOutput* WaylandConnection::output_named(const QString& name) const
{
    // Outputs not yet told their name have an empty one, so an empty name would match them; it
    // finds nothing instead.
    const auto found = std::ranges::find(outputs, name, [](const auto& output) { return output->name; });
    return found != outputs.end() && !name.isEmpty() ? found->get() : nullptr;
}

void WaylandConnection::flush()
{
    wl_display_flush(connection);
}

void WaylandConnection::forget_surface(wl_surface* surface)
{
    if (seat)
        seat->forget(surface);
}

void WaylandConnection::dispatch_queued()
{
    // Preparing to read fails while events are queued, so the loop handles them until the queue is
    // empty.
    while (wl_display_prepare_read(connection) != 0)
        wl_display_dispatch_pending(connection);
    // Nothing is read here, and a read left announced would keep other threads reading this
    // connection waiting.
    wl_display_cancel_read(connection);
    flush();
}

void WaylandConnection::read_events()
{
    while (wl_display_prepare_read(connection) != 0)
        wl_display_dispatch_pending(connection);
    // Requests made by the handlers just run go out before the read.
    flush();
    // The read only sorts events into their queues; those of the default queue are handled below.
    // A failure is final, and a notifier left enabled on a dead socket would fire without end.
    if (wl_display_read_events(connection) != 0) {
        readable->setEnabled(false);  // the compositor has gone: nothing more comes
        return;
    }
    wl_display_dispatch_pending(connection);
}

}  // namespace tavscr
