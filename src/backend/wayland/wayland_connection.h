// A Wayland connection of the program's own, read on the main thread, with its globals and outputs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/geometry/pixel_geometry.h"

struct wl_compositor;
struct wl_display;
struct wl_output;
struct wl_registry;
struct wl_seat;
struct wl_surface;
struct xdg_wm_base;
struct zxdg_output_manager_v1;
struct zxdg_output_v1;

namespace tavscr {

class SeatInput;
class WaylandConnection;

struct WaylandOutput {
    WaylandConnection* connection = nullptr;
    std::uint32_t global = 0;
    wl_output* output = nullptr;
    zxdg_output_v1* xdg_output = nullptr;
    std::string name;  // empty until the compositor has told it
    int scale = 1;
    int refresh_mhz = 0;          // of the current mode; 0 while unknown
    PixelSize mode;               // the current mode, in the output's own pixels
    int x = 0;                    // wl_output's position, for compositors without xdg-output
    int y = 0;
    PixelRect logical;            // xdg-output's place on the desktop; empty until told
    bool output_done = false;     // wl_output's properties told once
    bool xdg_done = false;        // and xdg-output's, where there is one

    bool described() const { return output_done && (!xdg_output || xdg_done); }

    // Where the output lies on the desktop, in logical pixels.
    PixelRect geometry() const;
};

// Told when an output came, went, or got its name, scale, mode or place.
class OutputsWatcher {
public:
    virtual void outputs_changed() = 0;

protected:
    ~OutputsWatcher() = default;
};

class WaylandConnection final {
public:
    // The one connection while anybody holds it, made to the compositor libwayland finds
    // ($WAYLAND_SOCKET, $WAYLAND_DISPLAY or wayland-0); null with a one-line reason when none answers
    // or it lacks wl_compositor, wl_shm or xdg_wm_base.
    static std::shared_ptr<WaylandConnection> shared(std::string& error);
    ~WaylandConnection();
    WaylandConnection(const WaylandConnection&) = delete;
    WaylandConnection& operator=(const WaylandConnection&) = delete;

    wl_display* display() const { return connection; }
    wl_compositor* compositor() const { return compositor_global; }
    xdg_wm_base* shell() const { return shell_global; }
    // The output of that name, null while the compositor has told of none.
    const WaylandOutput* output_named(const std::string& name) const;
    // Every output told in full, in the order they came: the first is the primary one.
    std::vector<const WaylandOutput*> outputs_described() const;
    void watch_outputs(OutputsWatcher& watcher);
    void unwatch_outputs(OutputsWatcher& watcher);
    void tell_outputs_changed();

    void forget_surface(wl_surface* surface);  // before it is destroyed
    void hide_pointer(bool hidden);            // over the program's surfaces; hidden from the start

    // The owner's loop: before_wait() handles what is queued, sends what is waiting and readies the
    // read; after_wait() reads what came if fd() is readable, else gives up the read, and handles it.
    // False once the compositor has gone: nothing more comes.
    int fd() const;
    void before_wait();
    bool after_wait(bool readable);
    void flush();

private:
    explicit WaylandConnection(wl_display* display);
    bool complete() const { return compositor_global && shell_global && has_shm; }
    void add_output(std::uint32_t global, std::uint32_t version);
    void describe_output(WaylandOutput& output);

    static void on_global(void* data, wl_registry* registry, std::uint32_t global, const char* interface,
                          std::uint32_t version);
    static void on_global_remove(void* data, wl_registry* registry, std::uint32_t global);

    wl_display* connection;
    wl_registry* registry = nullptr;
    wl_compositor* compositor_global = nullptr;
    xdg_wm_base* shell_global = nullptr;
    zxdg_output_manager_v1* output_manager = nullptr;
    bool has_shm = false;
    bool broken = false;
    bool reading = false;  // between a prepared read and its read or cancel
    bool pointer_hidden = true;
    std::unique_ptr<SeatInput> seat;
    std::vector<std::unique_ptr<WaylandOutput>> outputs;
    std::vector<OutputsWatcher*> watchers;
};

}  // namespace tavscr
