// A Wayland connection of the program's own, read on the main thread, with its globals and outputs.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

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
    QString name;  // empty until the compositor has told it
    int scale = 1;
};

class WaylandConnection final : public QObject {
    Q_OBJECT

public:
    // The one connection while anybody holds it; null when no compositor answers or it lacks
    // wl_compositor, wl_shm or xdg_wm_base.
    static std::shared_ptr<WaylandConnection> shared();
    ~WaylandConnection() override;

    wl_display* display() const { return connection; }
    wl_compositor* compositor() const { return compositor_global; }
    xdg_wm_base* shell() const { return shell_global; }
    // The output of that name, null while the compositor has told of none.
    const WaylandOutput* output_named(const QString& name) const;
    void flush();
    void forget_surface(wl_surface* surface);  // before it is destroyed
    void tell_outputs_changed() { emit outputs_changed(); }

signals:
    void outputs_changed();  // one came, went, or got its name or scale

private:
    explicit WaylandConnection(wl_display* display);
    bool complete() const { return compositor_global && shell_global && has_shm; }
    void read_events();
    void dispatch_queued();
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
    std::unique_ptr<SeatInput> seat;
    std::vector<std::unique_ptr<WaylandOutput>> outputs;
    std::unique_ptr<QSocketNotifier> readable;
};

}  // namespace tavscr
