// A full-screen xdg-shell window on one output of the program's own connection.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "backend/wayland/wayland_connection.h"
#include "core/geometry/pixel_geometry.h"

struct wl_array;
struct wl_output;
struct wl_surface;
struct xdg_surface;
struct xdg_toplevel;

namespace tavscr {

class FullscreenToplevel final : private OutputsWatcher {
public:
    // Mapped at once, full screen on the output of that name, or on the compositor's choice until an
    // output of that name is there. Each configure and each change of the outputs calls changed; the
    // compositor's request to close the window (another client's, a window manager's) calls closed.
    FullscreenToplevel(std::shared_ptr<WaylandConnection> connection, const std::string& output_name,
                       const std::string& title, const std::string& app_id, std::function<void()> changed,
                       std::function<void()> closed);
    ~FullscreenToplevel();
    FullscreenToplevel(const FullscreenToplevel&) = delete;
    FullscreenToplevel& operator=(const FullscreenToplevel&) = delete;

    wl_surface* surface() const { return wayland_surface; }
    bool configured() const { return configure_seen; }
    PixelSize size() const { return logical_size; }  // empty while the compositor leaves it to us
    int scale() const;  // of the output it is on; 0 until that is known

private:
    static void on_configure(void* data, xdg_surface* surface, std::uint32_t serial);
    static void on_toplevel_configure(void* data, xdg_toplevel* toplevel, std::int32_t width, std::int32_t height,
                                      wl_array* states);
    void outputs_changed() override;

    std::shared_ptr<WaylandConnection> connection;
    std::string output_name;
    std::function<void()> changed;
    std::function<void()> closed;
    wl_surface* wayland_surface = nullptr;
    xdg_surface* shell_surface = nullptr;
    xdg_toplevel* toplevel = nullptr;
    wl_output* on_output = nullptr;
    PixelSize logical_size;
    PixelSize told_size;  // of the last toplevel configure, applied at the next surface configure
    bool configure_seen = false;
};

}  // namespace tavscr
