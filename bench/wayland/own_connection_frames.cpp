// The price of a frame on Wayland without a toolkit: one thread and a connection of its own, a
// full-screen xdg-shell window, and the saver's own drawing with one pixel changed per tick. Its
// wake-ups follow the saver's plan: once per display frame, running the ticks that fell due.
// Usage: own_connection_frames [interval in ms, 10 when not given]
#include <poll.h>
#include <wayland-client.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "backend/wayland/wayland_window_surface.h"
#include "core/geometry/pixel_geometry.h"
#include "one_point_ticks.h"
#include "xdg-shell-client.h"

namespace {

constexpr int frame_ms = 16;  // headless sway's 60 Hz

struct Globals {
    wl_compositor* compositor = nullptr;
    xdg_wm_base* shell = nullptr;
};

struct Window {
    bool configured = false;
    bool closed = false;
    tavscr::PixelSize size;
};

void on_ping(void*, xdg_wm_base* shell, std::uint32_t serial) { xdg_wm_base_pong(shell, serial); }
constexpr xdg_wm_base_listener shell_listener{on_ping};

void on_global(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t)
{
    auto& globals = *static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_compositor_interface.name) == 0) {
        globals.compositor = static_cast<wl_compositor*>(wl_registry_bind(registry, name, &wl_compositor_interface, 4));
    } else if (std::strcmp(interface, xdg_wm_base_interface.name) == 0) {
        globals.shell = static_cast<xdg_wm_base*>(wl_registry_bind(registry, name, &xdg_wm_base_interface, 1));
        xdg_wm_base_add_listener(globals.shell, &shell_listener, nullptr);
    }
}
void on_global_remove(void*, wl_registry*, std::uint32_t) {}
constexpr wl_registry_listener registry_listener{on_global, on_global_remove};

void on_surface_configure(void* data, xdg_surface* surface, std::uint32_t serial)
{
    xdg_surface_ack_configure(surface, serial);
    static_cast<Window*>(data)->configured = true;
}
constexpr xdg_surface_listener surface_listener{on_surface_configure};

void on_toplevel_configure(void* data, xdg_toplevel*, std::int32_t width, std::int32_t height, wl_array*)
{
    if (width > 0 && height > 0)
        static_cast<Window*>(data)->size = tavscr::PixelSize{width, height};
}
void on_close(void* data, xdg_toplevel*) { static_cast<Window*>(data)->closed = true; }
// Zeroed first: the listener gains members with each version of xdg-shell, which version 1 never sends.
const xdg_toplevel_listener toplevel_listener = [] {
    xdg_toplevel_listener listener{};
    listener.configure = on_toplevel_configure;
    listener.close = on_close;
    return listener;
}();

// Waits for the connection until the deadline, then dispatches what came.
bool wait_for_events(wl_display* display, std::int64_t deadline_ms)
{
    while (wl_display_prepare_read(display) != 0)
        wl_display_dispatch_pending(display);
    wl_display_flush(display);
    pollfd connection{wl_display_get_fd(display), POLLIN, 0};
    const auto timeout = static_cast<int>(std::max<std::int64_t>(0, deadline_ms - now_ms()));
    if (poll(&connection, 1, timeout) > 0) {
        if (wl_display_read_events(display) != 0)
            return false;
    } else {
        wl_display_cancel_read(display);
    }
    return wl_display_dispatch_pending(display) >= 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const int interval = argc > 1 ? std::max(1, std::stoi(argv[1])) : 10;
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fputs("own_connection_frames: no Wayland display\n", stderr);
        return 1;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, &globals);
    wl_display_roundtrip(display);
    if (!globals.compositor || !globals.shell) {
        std::fputs("own_connection_frames: no wl_compositor or xdg_wm_base\n", stderr);
        return 1;
    }

    Window window;
    wl_surface* surface = wl_compositor_create_surface(globals.compositor);
    xdg_surface* shell_surface = xdg_wm_base_get_xdg_surface(globals.shell, surface);
    xdg_surface_add_listener(shell_surface, &surface_listener, &window);
    xdg_toplevel* toplevel = xdg_surface_get_toplevel(shell_surface);
    xdg_toplevel_add_listener(toplevel, &toplevel_listener, &window);
    xdg_toplevel_set_fullscreen(toplevel, nullptr);
    wl_surface_commit(surface);
    while (!window.configured && wl_display_dispatch(display) >= 0) {
    }

    constexpr double twips_per_pixel = 1;
    tavscr::WaylandWindowSurface drawing(display, window.size, twips_per_pixel);
    drawing.set_background(tavscr::make_color(0, 0, 0));
    OnePointTicks ticks(interval, frame_ms);
    while (!window.closed && wait_for_events(display, ticks.next_wake_up_ms())) {
        if (!ticks.due())
            continue;
        drawing.resize(window.size);  // the first configure may leave the size to the client
        ticks.draw(drawing);
        drawing.commit(surface, 1);
    }
    return 0;
}
