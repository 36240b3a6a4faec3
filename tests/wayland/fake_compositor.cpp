// The in-process compositor: only the requests the program sends are implemented, and every buffer
// stays the compositor's until the test releases it.
#include "wayland/fake_compositor.h"

#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <wayland-client.h>
#include <wayland-server.h>

#include "wayland/wayland_connection.h"
#include "xdg-shell-server.h"

namespace tavscr {

namespace {

struct SurfaceState {
    FakeCompositor::Surface recorded;
    wl_resource* pending_buffer = nullptr;
    bool attached = false;
};

SurfaceState& surface_of(wl_resource* resource)
{
    return *static_cast<SurfaceState*>(wl_resource_get_user_data(resource));
}

void destroy_resource(wl_client*, wl_resource* resource) { wl_resource_destroy(resource); }

std::vector<std::uint32_t> pixels_of(wl_resource* buffer)
{
    wl_shm_buffer* shm = buffer ? wl_shm_buffer_get(buffer) : nullptr;
    if (!shm)
        return {};
    const int width = wl_shm_buffer_get_width(shm);
    const int height = wl_shm_buffer_get_height(shm);
    const int stride = wl_shm_buffer_get_stride(shm);
    std::vector<std::uint32_t> pixels;
    wl_shm_buffer_begin_access(shm);
    const auto* data = static_cast<const char*>(wl_shm_buffer_get_data(shm));
    for (int row = 0; row < height; ++row) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(row) * stride);
        pixels.insert(pixels.end(), line, line + width);
    }
    wl_shm_buffer_end_access(shm);
    return pixels;
}

const struct wl_surface_interface surface_requests = [] {
    struct wl_surface_interface requests{};
    requests.destroy = destroy_resource;
    requests.attach = [](wl_client*, wl_resource* surface, wl_resource* buffer, std::int32_t, std::int32_t) {
        SurfaceState& state = surface_of(surface);
        state.pending_buffer = buffer;
        state.attached = true;
        ++state.recorded.attaches;
    };
    requests.damage = [](wl_client*, wl_resource*, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {};
    requests.frame = [](wl_client* client, wl_resource*, std::uint32_t callback) {
        wl_resource_create(client, &wl_callback_interface, 1, callback);  // never done: no frame is shown
    };
    requests.set_opaque_region = [](wl_client*, wl_resource*, wl_resource*) {};
    requests.set_input_region = [](wl_client*, wl_resource*, wl_resource*) {};
    requests.commit = [](wl_client* client, wl_resource* surface) {
        SurfaceState& state = surface_of(surface);
        FakeCompositor::Commit commit{client, 0, {}};
        if (state.attached) {
            commit.buffer = state.pending_buffer ? wl_resource_get_id(state.pending_buffer) : 0;
            commit.pixels = pixels_of(state.pending_buffer);
        }
        state.recorded.commits.push_back(std::move(commit));
        state.pending_buffer = nullptr;
        state.attached = false;
    };
    requests.set_buffer_transform = [](wl_client*, wl_resource*, std::int32_t) {};
    requests.set_buffer_scale = [](wl_client*, wl_resource*, std::int32_t) {};
    requests.damage_buffer = [](wl_client*, wl_resource*, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {};
    return requests;
}();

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
        const auto* name = output ? static_cast<const std::string*>(wl_resource_get_user_data(output)) : nullptr;
        surface_of(toplevel).recorded.fullscreen_on.push_back(name ? *name : std::string());
    };
    return requests;
}();

const struct xdg_surface_interface shell_surface_requests = [] {
    struct xdg_surface_interface requests{};
    requests.destroy = destroy_resource;
    requests.get_toplevel = [](wl_client* client, wl_resource* shell_surface, std::uint32_t id) {
        wl_resource* toplevel = wl_resource_create(client, &xdg_toplevel_interface, 1, id);
        wl_resource_set_implementation(toplevel, &toplevel_requests, wl_resource_get_user_data(shell_surface), nullptr);
    };
    requests.ack_configure = [](wl_client*, wl_resource*, std::uint32_t) {};
    return requests;
}();

const struct xdg_wm_base_interface shell_requests = [] {
    struct xdg_wm_base_interface requests{};
    requests.destroy = destroy_resource;
    requests.get_xdg_surface = [](wl_client* client, wl_resource*, std::uint32_t id, wl_resource* surface) {
        wl_resource* shell_surface = wl_resource_create(client, &xdg_surface_interface, 1, id);
        wl_resource_set_implementation(shell_surface, &shell_surface_requests, wl_resource_get_user_data(surface),
                                       nullptr);
    };
    requests.pong = [](wl_client*, wl_resource*, std::uint32_t) {};
    return requests;
}();

const struct wl_output_interface output_requests{.release = destroy_resource};
const struct wl_keyboard_interface keyboard_requests{.release = destroy_resource};

}  // namespace

struct FakeCompositor::State {
    std::vector<std::unique_ptr<SurfaceState>> surfaces;
    std::vector<std::unique_ptr<std::string>> output_names;
    std::vector<wl_resource*> keyboards;
    std::uint32_t serial = 0;

    static State& of(wl_resource* resource) { return *static_cast<State*>(wl_resource_get_user_data(resource)); }

    static void bind_compositor(wl_client* client, void* data, std::uint32_t version, std::uint32_t id)
    {
        static const struct wl_compositor_interface requests{
            .create_surface = [](wl_client* client, wl_resource* compositor, std::uint32_t id) {
                wl_resource* surface = wl_resource_create(client, &wl_surface_interface,
                                                          wl_resource_get_version(compositor), id);
                auto& state = *of(compositor).surfaces.emplace_back(std::make_unique<SurfaceState>());
                state.recorded.client = client;
                state.recorded.id = id;
                wl_resource_set_implementation(surface, &surface_requests, &state, nullptr);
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

    static void bind_seat(wl_client* client, void* data, std::uint32_t version, std::uint32_t id)
    {
        static const struct wl_seat_interface requests = [] {
            struct wl_seat_interface requests{};
            requests.get_keyboard = [](wl_client* client, wl_resource* seat, std::uint32_t id) {
                wl_resource* keyboard =
                    wl_resource_create(client, &wl_keyboard_interface, wl_resource_get_version(seat), id);
                State& state = of(seat);
                state.keyboards.push_back(keyboard);
                wl_resource_set_implementation(keyboard, &keyboard_requests, &state, [](wl_resource* gone) {
                    std::erase(of(gone).keyboards, gone);
                });
            };
            requests.release = destroy_resource;
            return requests;
        }();
        wl_resource* seat = wl_resource_create(client, &wl_seat_interface, static_cast<int>(version), id);
        wl_resource_set_implementation(seat, &requests, data, nullptr);
        wl_seat_send_capabilities(seat, WL_SEAT_CAPABILITY_KEYBOARD);
    }

    static void bind_output(wl_client* client, void* data, std::uint32_t version, std::uint32_t id)
    {
        wl_resource* output = wl_resource_create(client, &wl_output_interface, static_cast<int>(version), id);
        wl_resource_set_implementation(output, &output_requests, data, nullptr);
        wl_output_send_name(output, static_cast<const std::string*>(data)->c_str());
        wl_output_send_done(output);
    }
};

FakeCompositor::FakeCompositor()
    : display(wl_display_create()), state(std::make_unique<State>()), wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    wl_global_create(display, &wl_compositor_interface, 4, state.get(), State::bind_compositor);
    wl_display_init_shm(display);
    wl_global_create(display, &xdg_wm_base_interface, 1, nullptr, State::bind_shell);
    wl_global_create(display, &wl_seat_interface, 5, state.get(), State::bind_seat);
    woken = wl_event_loop_add_fd(wl_display_get_event_loop(display), wake, WL_EVENT_READABLE, on_wake, this);
    thread = std::thread([this] { wl_display_run(display); });
}

FakeCompositor::~FakeCompositor()
{
    call([this] { wl_display_terminate(display); });
    thread.join();
    wl_event_source_remove(woken);
    wl_display_destroy_clients(display);
    wl_display_destroy(display);
    close(wake);
}

void FakeCompositor::post(std::function<void()> work)
{
    {
        const std::lock_guard lock(posted_lock);
        posted.push_back(std::move(work));
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = write(wake, &one, sizeof one);
}

int FakeCompositor::on_wake(int fd, std::uint32_t, void* data)
{
    auto& self = *static_cast<FakeCompositor*>(data);
    std::uint64_t count = 0;
    [[maybe_unused]] const auto read_back = read(fd, &count, sizeof count);
    std::vector<std::function<void()>> work;
    {
        const std::lock_guard lock(self.posted_lock);
        work.swap(self.posted);
    }
    for (const auto& task : work)
        task();
    return 0;
}

std::shared_ptr<WaylandConnection> FakeCompositor::own_connection()
{
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return nullptr;
    call([&] { wl_client_create(display, ends[0]); });
    // What wl_display_connect(nullptr) takes before WAYLAND_DISPLAY, and clears.
    setenv("WAYLAND_SOCKET", std::to_string(ends[1]).c_str(), 1);
    return WaylandConnection::shared();
}

void FakeCompositor::settle(wl_display* client)
{
    for (int exchange = 0; exchange < 3; ++exchange)
        wl_display_roundtrip(client);
}

std::vector<FakeCompositor::Surface> FakeCompositor::surfaces()
{
    return call([this] {
        std::vector<Surface> copies;
        for (const auto& surface : state->surfaces)
            copies.push_back(surface->recorded);
        return copies;
    });
}

void FakeCompositor::add_output(const std::string& name)
{
    call([&] {
        auto* kept = state->output_names.emplace_back(std::make_unique<std::string>(name)).get();
        wl_global_create(display, &wl_output_interface, 4, kept, State::bind_output);
    });
}

void FakeCompositor::release(const Commit& commit)
{
    call([&] {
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
        for (wl_resource* keyboard : state->keyboards)
            wl_keyboard_send_key(keyboard, ++state->serial, 0, key,
                                 pressed ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
    });
}

}  // namespace tavscr
