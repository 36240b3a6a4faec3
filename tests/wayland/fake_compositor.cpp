// The in-process compositor: only the requests the program sends are implemented, and every buffer
// stays the compositor's until the test releases it.
#include "wayland/fake_compositor.h"

#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <utility>
#include <wayland-client.h>
#include <wayland-server.h>

#include "backend/wayland/wayland_connection.h"
#include "xdg-shell-server.h"

namespace tavscr {

namespace {

// Its address is the user data of the global and of the wl_output resources bound to it, and
// surfaces point at it too, so it must not move or go while they live.
struct OutputState {
    std::string name;
    FakeCompositor::OutputMode mode;
    // Null once the output is removed, which keeps it from being destroyed twice.
    wl_global* global = nullptr;
    std::vector<wl_resource*> bound;  // each client's wl_output of it
};

// What the output tells of itself, then done.
void describe(wl_resource* output, const OutputState& told)
{
    const FakeCompositor::OutputMode& mode = told.mode;
    wl_output_send_geometry(output, mode.x, mode.y, 0, 0, WL_OUTPUT_SUBPIXEL_UNKNOWN, "", "",
                            WL_OUTPUT_TRANSFORM_NORMAL);
    // A refresh of 0 stands for an output that tells no mode at all, so a client has to do without
    // its size and rate.
    if (mode.refresh_mhz > 0)
        wl_output_send_mode(output, WL_OUTPUT_MODE_CURRENT, mode.width, mode.height, mode.refresh_mhz);
    wl_output_send_scale(output, mode.scale);
    wl_output_send_name(output, told.name.c_str());
    // The client may take the events above as one change only when this one arrives, so it comes
    // last.
    wl_output_send_done(output);
}

// Shared as user data by a client's wl_surface and the xdg_surface and toplevel made from it. It
// outlives all three, so a test can still read what was recorded after the surface is gone.
struct SurfaceState {
    FakeCompositor::Surface recorded;
    // Null both when nothing was attached and when a null buffer was; attached tells the two
    // apart.
    wl_resource* pending_buffer = nullptr;
    bool attached = false;
    // This and toplevel go back to null when their resource is destroyed, so nothing is sent to a
    // dead one.
    wl_resource* shell_surface = nullptr;
    wl_resource* toplevel = nullptr;
    const OutputState* fullscreen = nullptr;
    // Set with the first configure, so that later commits do not ask for another.
    bool configured = false;
    std::uint32_t* serial = nullptr;  // the compositor's
};

// A toplevel's configure: full screen on its output at the output's logical size.
void configure(SurfaceState& state)
{
    state.configured = true;
    // Without an output the size sent is 0 x 0, which leaves it to the client. With one it is the
    // mode divided by the scale: 3840 x 2160 at scale 2 gives 1920 x 1080.
    const FakeCompositor::OutputMode* mode = state.fullscreen ? &state.fullscreen->mode : nullptr;
    wl_array states;
    wl_array_init(&states);
    *static_cast<std::uint32_t*>(wl_array_add(&states, sizeof(std::uint32_t))) = XDG_TOPLEVEL_STATE_FULLSCREEN;
    xdg_toplevel_send_configure(state.toplevel, mode ? mode->width / mode->scale : 0,
                                mode ? mode->height / mode->scale : 0, &states);
    wl_array_release(&states);
    // The toplevel's size and states take effect with this event, so it has to follow them.
    xdg_surface_send_configure(state.shell_surface, ++*state.serial);
}

// Works for a wl_surface, an xdg_surface or a toplevel, which carry the same SurfaceState. Other
// resources have different user data, and the cast would not notice.
SurfaceState& surface_of(wl_resource* resource)
{
    return *static_cast<SurfaceState*>(wl_resource_get_user_data(resource));
}

// Serves the requests that end an object. Destroying the resource also runs the destructor it was
// given, where the state forgets it.
void destroy_resource(wl_client*, wl_resource* resource) { wl_resource_destroy(resource); }

// Copies the picture, since the client may draw in the shared memory again later. A null buffer,
// or one that is not shared memory, gives an empty vector. Pixels are read as 32 bits each.
std::vector<std::uint32_t> pixels_of(wl_resource* buffer)
{
    wl_shm_buffer* shm = buffer ? wl_shm_buffer_get(buffer) : nullptr;
    if (!shm)
        return {};
    const int width = wl_shm_buffer_get_width(shm);
    const int height = wl_shm_buffer_get_height(shm);
    const int stride = wl_shm_buffer_get_stride(shm);
    std::vector<std::uint32_t> pixels;
    // Between begin and end, libwayland catches the fault that reading would raise if the client
    // had made its memory smaller than it said.
    wl_shm_buffer_begin_access(shm);
    const auto* data = static_cast<const char*>(wl_shm_buffer_get_data(shm));
    for (int row = 0; row < height; ++row) {
        // The stride is in bytes and may be more than width * 4, so rows are found by bytes and
        // only width pixels are taken from each.
        const auto* line = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(row) * stride);
        pixels.insert(pixels.end(), line, line + width);
    }
    wl_shm_buffer_end_access(shm);
    return pixels;
}

// The word struct is needed because libwayland also has a variable of this name. Entries not set
// here stay null, and libwayland aborts when a client sends such a request, so a request the
// program starts to use needs an entry.
const struct wl_surface_interface surface_requests = [] {
    struct wl_surface_interface requests{};
    requests.destroy = destroy_resource;
    // Only noted here: by the protocol a buffer takes effect with the next commit.
    requests.attach = [](wl_client*, wl_resource* surface, wl_resource* buffer, std::int32_t, std::int32_t) {
        SurfaceState& state = surface_of(surface);
        state.pending_buffer = buffer;
        state.attached = true;
        ++state.recorded.attaches;
    };
    requests.damage = [](wl_client*, wl_resource*, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {};
    requests.frame = [](wl_client* client, wl_resource*, std::uint32_t callback) {
        // The client has already given the callback this id, so an object must exist for it even
        // though no event will follow.
        wl_resource_create(client, &wl_callback_interface, 1, callback);  // never done: no frame is shown
    };
    requests.set_opaque_region = [](wl_client*, wl_resource*, wl_resource*) {};
    requests.set_input_region = [](wl_client*, wl_resource*, wl_resource*) {};
    requests.commit = [](wl_client* client, wl_resource* surface) {
        SurfaceState& state = surface_of(surface);
        // Buffer 0, which is no object's id, and no pixels record a commit that attached nothing
        // or took the buffer away.
        FakeCompositor::Commit commit{client, 0, {}};
        if (state.attached) {
            commit.buffer = state.pending_buffer ? wl_resource_get_id(state.pending_buffer) : 0;
            // Taken now, while the buffer holds what was committed. No release is sent from here;
            // that is left to release().
            commit.pixels = pixels_of(state.pending_buffer);
        }
        state.recorded.commits.push_back(std::move(commit));
        // What was attached counts for one commit; the next one without an attach is recorded with
        // buffer 0.
        state.pending_buffer = nullptr;
        state.attached = false;
        // In xdg-shell a new toplevel commits without a buffer and waits for its first configure
        // before it draws, so a client would hang without this answer.
        if (state.toplevel && state.shell_surface && !state.configured)
            configure(state);
    };
    requests.set_buffer_transform = [](wl_client*, wl_resource*, std::int32_t) {};
    requests.set_buffer_scale = [](wl_client*, wl_resource*, std::int32_t) {};
    requests.damage_buffer = [](wl_client*, wl_resource*, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {};
    return requests;
}();

// Regions are accepted but not kept, as the surface requests that take one ignore it too.
const struct wl_region_interface region_requests{
    .destroy = destroy_resource,
    .add = [](wl_client*, wl_resource*, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {},
    .subtract = [](wl_client*, wl_resource*, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {},
};

const struct xdg_toplevel_interface toplevel_requests = [] {
    struct xdg_toplevel_interface requests{};
    requests.destroy = destroy_resource;
    requests.set_title = [](wl_client*, wl_resource*, const char*) {};
    requests.set_app_id = [](wl_client*, wl_resource*, const char*) {};
    requests.set_fullscreen = [](wl_client*, wl_resource* toplevel, wl_resource* output) {
        // The client may leave the output out, which is recorded as an empty name. The pointer
        // kept below stays good after the output is removed, because its OutputState is kept.
        const auto* on = output ? static_cast<const OutputState*>(wl_resource_get_user_data(output)) : nullptr;
        surface_of(toplevel).recorded.fullscreen_on.push_back(on ? on->name : std::string());
        surface_of(toplevel).fullscreen = on;
    };
    return requests;
}();

const struct xdg_surface_interface shell_surface_requests = [] {
    struct xdg_surface_interface requests{};
    requests.destroy = destroy_resource;
    requests.get_toplevel = [](wl_client* client, wl_resource* shell_surface, std::uint32_t id) {
        wl_resource* toplevel = wl_resource_create(client, &xdg_toplevel_interface, 1, id);
        // The toplevel gets the xdg_surface's user data, so its handlers reach the same
        // SurfaceState. The destructor clears the pointer that close() and change_output() test
        // before they send.
        wl_resource_set_implementation(toplevel, &toplevel_requests, wl_resource_get_user_data(shell_surface),
                                       [](wl_resource* gone) { surface_of(gone).toplevel = nullptr; });
        SurfaceState& state = surface_of(shell_surface);
        state.toplevel = toplevel;
        state.recorded.toplevel = true;
    };
    requests.ack_configure = [](wl_client*, wl_resource*, std::uint32_t) {};
    return requests;
}();

const struct xdg_wm_base_interface shell_requests = [] {
    struct xdg_wm_base_interface requests{};
    requests.destroy = destroy_resource;
    requests.get_xdg_surface = [](wl_client* client, wl_resource*, std::uint32_t id, wl_resource* surface) {
        wl_resource* shell_surface = wl_resource_create(client, &xdg_surface_interface, 1, id);
        // User data passes from the wl_surface to the xdg_surface here, and from there to the
        // toplevel.
        wl_resource_set_implementation(shell_surface, &shell_surface_requests, wl_resource_get_user_data(surface),
                                       [](wl_resource* gone) { surface_of(gone).shell_surface = nullptr; });
        surface_of(surface).shell_surface = shell_surface;
    };
    // Nothing here sends a ping, so there is no answer to wait for.
    requests.pong = [](wl_client*, wl_resource*, std::uint32_t) {};
    return requests;
}();

const struct wl_output_interface output_requests{.release = destroy_resource};
const struct wl_keyboard_interface keyboard_requests{.release = destroy_resource};

}  // namespace

// Changed by the request handlers, which run in the display's loop, and by the public methods
// inside call(), so that the two do not meet.
struct FakeCompositor::State {
    // Held by pointer because resources keep the addresses, which a growing vector of plain values
    // would change. Entries are not taken out when a surface is destroyed.
    std::vector<std::unique_ptr<SurfaceState>> surfaces;
    std::vector<std::unique_ptr<OutputState>> outputs;  // kept after removal: resources may name them
    std::vector<wl_resource*> keyboards;
    std::vector<wl_resource*> pointers;
    // Null until the pointer first enters a surface; until then motion, buttons and wheel reach
    // nobody.
    wl_resource* pointer_on = nullptr;  // the surface
    int cursors_removed = 0;
    // Raised before each use, so the first serial sent is 1; configures, keys and pointer events
    // draw on the same counter.
    std::uint32_t serial = 0;

    // For the compositor, seat, keyboard and pointer resources, whose user data is the State;
    // surfaces and outputs carry their own.
    static State& of(wl_resource* resource) { return *static_cast<State*>(wl_resource_get_user_data(resource)); }

    static void bind_compositor(wl_client* client, void* data, std::uint32_t version, std::uint32_t id)
    {
        // Static because libwayland keeps the pointer to the table, not a copy, for as long as a
        // resource uses it.
        static const struct wl_compositor_interface requests{
            .create_surface = [](wl_client* client, wl_resource* compositor, std::uint32_t id) {
                // An object made through another has that one's version, so the surface takes the
                // compositor's.
                wl_resource* surface = wl_resource_create(client, &wl_surface_interface,
                                                          wl_resource_get_version(compositor), id);
                auto& state = *of(compositor).surfaces.emplace_back(std::make_unique<SurfaceState>());
                // Ids are counted for each client by itself, so it takes client and id together to
                // find this surface again.
                state.recorded.client = client;
                state.recorded.id = id;
                state.serial = &of(compositor).serial;
                // Runs when the client destroys the surface and also when the client goes away;
                // the state is marked and stays in the list.
                wl_resource_set_implementation(surface, &surface_requests, &state, [](wl_resource* gone) {
                    surface_of(gone).recorded.destroyed = true;
                });
            },
            .create_region = [](wl_client* client, wl_resource* compositor, std::uint32_t id) {
                wl_resource* region = wl_resource_create(client, &wl_region_interface,
                                                         wl_resource_get_version(compositor), id);
                wl_resource_set_implementation(region, &region_requests, nullptr, nullptr);
            },
        };
        wl_resource* compositor = wl_resource_create(client, &wl_compositor_interface, static_cast<int>(version), id);
        wl_resource_set_implementation(compositor, &requests, data, nullptr);
    }

    static void bind_shell(wl_client* client, void*, std::uint32_t, std::uint32_t id)
    {
        wl_resource* shell = wl_resource_create(client, &xdg_wm_base_interface, 1, id);
        wl_resource_set_implementation(shell, &shell_requests, nullptr, nullptr);
    }

    static const struct wl_pointer_interface* pointer_requests()
    {
        // A set_cursor without a surface hides the cursor, and !surface adds 1 for it and 0 for a
        // real cursor.
        static const struct wl_pointer_interface requests{
            .set_cursor = [](wl_client*, wl_resource* pointer, std::uint32_t, wl_resource* surface, std::int32_t,
                             std::int32_t) { of(pointer).cursors_removed += !surface; },
            .release = destroy_resource,
        };
        return &requests;
    }

    // A keyboard or pointer of the seat, in the list of its kind while it lives.
    template <typename Requests>
    static void add_device(wl_client* client, wl_resource* seat, std::uint32_t id, const wl_interface& interface,
                           const Requests* requests, std::vector<wl_resource*> State::*devices)
    {
        wl_resource* device = wl_resource_create(client, &interface, wl_resource_get_version(seat), id);
        State& state = of(seat);
        (state.*devices).push_back(device);
        // The destructor finds the list through the resource's user data, the state.
        const auto forget = [](wl_resource* gone) {
            // Erases from both lists, as it is not told the kind; where the device is not listed,
            // nothing happens.
            State& owner = of(gone);
            std::erase(owner.keyboards, gone);
            std::erase(owner.pointers, gone);
        };
        wl_resource_set_implementation(device, requests, &state, forget);
    }

    static void bind_seat(wl_client* client, void* data, std::uint32_t version, std::uint32_t id)
    {
        static const struct wl_seat_interface requests = [] {
            struct wl_seat_interface requests{};
            // The device is only created and listed: no keymap is sent, so a client has just the
            // key codes to go by.
            requests.get_keyboard = [](wl_client* client, wl_resource* seat, std::uint32_t id) {
                add_device(client, seat, id, wl_keyboard_interface, &keyboard_requests, &State::keyboards);
            };
            requests.get_pointer = [](wl_client* client, wl_resource* seat, std::uint32_t id) {
                add_device(client, seat, id, wl_pointer_interface, pointer_requests(), &State::pointers);
            };
            requests.release = destroy_resource;
            return requests;
        }();
        wl_resource* seat = wl_resource_create(client, &wl_seat_interface, static_cast<int>(version), id);
        wl_resource_set_implementation(seat, &requests, data, nullptr);
        // Sent at once, because a client asks for a keyboard or pointer only after the seat says
        // it has them.
        wl_seat_send_capabilities(seat, WL_SEAT_CAPABILITY_POINTER | WL_SEAT_CAPABILITY_KEYBOARD);
    }

    static void bind_output(wl_client* client, void* data, std::uint32_t version, std::uint32_t id)
    {
        auto& told = *static_cast<OutputState*>(data);
        wl_resource* output = wl_resource_create(client, &wl_output_interface, static_cast<int>(version), id);
        // Taken out of the list so that change_output() does not describe the output to a resource
        // that is gone.
        wl_resource_set_implementation(output, &output_requests, data, [](wl_resource* gone) {
            std::erase(static_cast<OutputState*>(wl_resource_get_user_data(gone))->bound, gone);
        });
        told.bound.push_back(output);
        describe(output, told);
    }

    // Every pointer of the client whose surface it is.
    template <typename Send>
    void to_pointers(wl_resource* surface, Send send)
    {
        // An event may name only objects of the client it goes to, so pointers of other clients
        // are left out. If the surface's client has two pointers and another client one, send runs
        // twice.
        for (wl_resource* pointer : pointers)
            if (surface && wl_resource_get_client(pointer) == wl_resource_get_client(surface))
                send(pointer);
    }
};

FakeCompositor::FakeCompositor()
    : display(wl_display_create()), state(std::make_unique<State>()), wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    // Globals and the wake-up source are set up before the thread starts, since libwayland's
    // server side is not made for two threads; from then on work goes through call().
    wl_global_create(display, &wl_compositor_interface, 4, state.get(), State::bind_compositor);
    // Gives clients the shared memory from which pixels_of reads their buffers.
    wl_display_init_shm(display);
    wl_global_create(display, &xdg_wm_base_interface, 1, nullptr, State::bind_shell);
    wl_global_create(display, &wl_seat_interface, 5, state.get(), State::bind_seat);
    woken = wl_event_loop_add_fd(wl_display_get_event_loop(display), wake, WL_EVENT_READABLE, on_wake, this);
    thread = std::thread([this] { wl_display_run(display); });
}

FakeCompositor::~FakeCompositor()
{
    // Ending the loop is itself work for its thread. After the join nobody else uses the display,
    // so the rest is done directly.
    call([this] { wl_display_terminate(display); });
    thread.join();
    wl_event_source_remove(woken);
    // Must come before the display goes, which does not end its clients by itself. The resources'
    // destructors run here and still use state, which lives until this body is done.
    wl_display_destroy_clients(display);
    wl_display_destroy(display);
    ::close(wake);
}

void FakeCompositor::post(std::function<void()> work)
{
    {
        // The work is in the list before the wake-up is written, so the woken thread finds it
        // there.
        const std::lock_guard lock(posted_lock);
        posted.push_back(std::move(work));
    }
    const std::uint64_t one = 1;
    // Adds 1 to the eventfd's counter, which makes it readable and wakes the loop. Three posts
    // before the loop looks leave 3, and a single pass then does all three.
    [[maybe_unused]] const auto written = write(wake, &one, sizeof one);
}

int FakeCompositor::on_wake(int fd, std::uint32_t, void* data)
{
    auto& self = *static_cast<FakeCompositor*>(data);
    std::uint64_t count = 0;
    // Reading sets the counter back to 0; otherwise the loop would call this again without end. It
    // comes before the swap: work posted in between is taken now, and work posted after it wakes
    // the loop once more.
    [[maybe_unused]] const auto read_back = read(fd, &count, sizeof count);
    std::vector<std::function<void()>> work;
    {
        const std::lock_guard lock(self.posted_lock);
        // The tasks run after the lock is let go, in the order posted, so one may post more
        // without waiting for itself.
        work.swap(self.posted);
    }
    for (const auto& task : work)
        task();
    return 0;
}

void FakeCompositor::offer_connection()
{
    // The first end goes to the compositor, the second to the client. If there is no pair, the
    // environment is left alone.
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return;
    // The new client owns its end of the pair from here and closes it when it is destroyed.
    call([&] { wl_client_create(display, ends[0]); });
    // What wl_display_connect(nullptr) takes before WAYLAND_DISPLAY, and clears.
    setenv("WAYLAND_SOCKET", std::to_string(ends[1]).c_str(), 1);
}

std::shared_ptr<WaylandConnection> FakeCompositor::own_connection()
{
    offer_connection();
    std::string error;
    // The error text is dropped, so a test sees only the pointer that comes back.
    return WaylandConnection::shared(error);
}

void FakeCompositor::settle(wl_display* client)
{
    // One roundtrip has the compositor handle what was sent before it and the client handle the
    // answers. Those handlers may send again: a configure that arrives in the first exchange is
    // answered by a commit that the second one carries. Longer chains need more exchanges.
    for (int exchange = 0; exchange < 3; ++exchange)
        wl_display_roundtrip(client);
}

std::vector<FakeCompositor::Surface> FakeCompositor::surfaces()
{
    // Copies made on the compositor's thread, so a test can look at them while clients go on
    // committing. They come in order of creation, destroyed surfaces included.
    return call([this] {
        std::vector<Surface> copies;
        for (const auto& surface : state->surfaces)
            copies.push_back(surface->recorded);
        return copies;
    });
}

void FakeCompositor::add_output(const std::string& name)
{
    add_output(name, OutputMode{});
}

void FakeCompositor::add_output(const std::string& name, OutputMode mode)
{
    call([&] {
        auto& output = *state->outputs.emplace_back(std::make_unique<OutputState>());
        // Name and mode are set before the global exists, because binding it describes the output
        // at once. Version 4 is the first in which wl_output has a name event.
        output.name = name;
        output.mode = mode;
        output.global = wl_global_create(display, &wl_output_interface, 4, &output, State::bind_output);
    });
}

void FakeCompositor::change_output(const std::string& name, OutputMode mode)
{
    call([&] {
        for (const auto& output : state->outputs)
            if (output->name == name) {
                // The outputs are described first and the surfaces configured after, so a client
                // knows the new mode and scale when the new size comes.
                output->mode = mode;
                for (wl_resource* bound : output->bound)
                    describe(bound, *output);
            }
        // Surfaces point at the OutputState just changed, so configure reads the new mode. One not
        // configured yet is passed over and gets the new size with its first configure.
        for (const auto& surface : state->surfaces)
            if (surface->fullscreen && surface->fullscreen->name == name && surface->toplevel && surface->configured)
                configure(*surface);
    });
}

void FakeCompositor::remove_output(const std::string& name)
{
    call([&] {
        // Only the global goes. The OutputState stays, for the resources and surfaces that still
        // point at it, and a second removal finds null and does nothing.
        for (const auto& output : state->outputs)
            if (output->name == name && output->global)
                wl_global_destroy(std::exchange(output->global, nullptr));
    });
}

void FakeCompositor::disconnect_clients()
{
    // Destroying the clients runs their resources' destructors: surfaces are marked destroyed and
    // keyboards and pointers leave their lists. The display itself runs on.
    call([this] { wl_display_destroy_clients(display); });
}

void FakeCompositor::close(const Surface& toplevel)
{
    call([&] {
        // An id can be used again once its surface is gone, so two records may match; the older
        // one has no toplevel left and is passed over.
        for (const auto& surface : state->surfaces)
            if (surface->recorded.client == toplevel.client && surface->recorded.id == toplevel.id && surface->toplevel)
                xdg_toplevel_send_close(surface->toplevel);
    });
}

void FakeCompositor::release(const Commit& commit)
{
    call([&] {
        // The recorded id is looked up again, because the client may have destroyed the buffer
        // since; then nothing is sent.
        if (wl_resource* buffer = wl_client_get_object(commit.client, commit.buffer))
            wl_buffer_send_release(buffer);
    });
}

void FakeCompositor::keyboard_enter(const Surface& surface, const std::vector<std::uint32_t>& held_keys)
{
    call([&] {
        wl_resource* on = wl_client_get_object(surface.client, surface.id);
        wl_array keys;
        wl_array_init(&keys);
        // The array holds the codes of the keys already down as the window gets the focus, which
        // the client is told with the enter and not as presses.
        for (std::uint32_t key : held_keys)
            *static_cast<std::uint32_t*>(wl_array_add(&keys, sizeof key)) = key;
        for (wl_resource* keyboard : state->keyboards)
            if (wl_resource_get_client(keyboard) == surface.client)
                wl_keyboard_send_enter(keyboard, ++state->serial, on, &keys);
        wl_array_release(&keys);
    });
}

void FakeCompositor::key(std::uint32_t key, bool pressed)
{
    call([&] {
        // Goes to the keyboards of all clients, whether or not a surface was entered; the time
        // sent is 0.
        for (wl_resource* keyboard : state->keyboards)
            wl_keyboard_send_key(keyboard, ++state->serial, 0, key,
                                 pressed ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
    });
}

}  // namespace tavscr

namespace tavscr {

void FakeCompositor::pointer_enter(const Surface& surface, double x, double y)
{
    call([&] {
        // Kept so that motion, button and wheel go to this surface's client without naming it
        // again.
        state->pointer_on = wl_client_get_object(surface.client, surface.id);
        state->to_pointers(state->pointer_on, [&](wl_resource* pointer) {
            // Positions go out as fixed point numbers in steps of 1/256, so 10.5 is sent as 2688.
            wl_pointer_send_enter(pointer, ++state->serial, state->pointer_on, wl_fixed_from_double(x),
                                  wl_fixed_from_double(y));
        });
    });
}

void FakeCompositor::pointer_motion(double x, double y)
{
    call([&] {
        // Positions are within the surface entered last. Motion carries no serial, unlike enter
        // and button.
        state->to_pointers(state->pointer_on, [&](wl_resource* pointer) {
            wl_pointer_send_motion(pointer, 0, wl_fixed_from_double(x), wl_fixed_from_double(y));
        });
    });
}

void FakeCompositor::button(bool pressed)
{
    constexpr std::uint32_t left_button = 0x110;  // BTN_LEFT
    call([&] {
        state->to_pointers(state->pointer_on, [&](wl_resource* pointer) {
            wl_pointer_send_button(pointer, ++state->serial, 0, left_button,
                                   pressed ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
        });
    });
}

void FakeCompositor::wheel()
{
    call([&] {
        state->to_pointers(state->pointer_on, [&](wl_resource* pointer) {
            // A positive value on the vertical axis is a turn downwards, here by 10 units of the
            // surface's coordinates.
            wl_pointer_send_axis(pointer, 0, WL_POINTER_AXIS_VERTICAL_SCROLL, wl_fixed_from_int(10));
        });
    });
}

int FakeCompositor::cursors_removed()
{
    // The count runs over all clients' pointers and is not set back by reading it.
    return call([this] { return state->cursors_removed; });
}

}  // namespace tavscr
