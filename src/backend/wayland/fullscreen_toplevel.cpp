// The saver's window on the program's own connection: full screen on its output, following it.
#include "backend/wayland/fullscreen_toplevel.h"

#include <wayland-client.h>

#include "backend/wayland/surface_input.h"
#include "xdg-shell-client.h"

namespace tavscr {

FullscreenToplevel::FullscreenToplevel(std::shared_ptr<WaylandConnection> connection, const std::string& output_name,
                                       const std::string& title, const std::string& app_id,
                                       std::function<void()> changed,
                                       std::function<void()> closed)
    : connection(std::move(connection)),
      output_name(output_name),
      changed(std::move(changed)),
      closed(std::move(closed))
{
    static constexpr xdg_surface_listener surface_listener{on_configure};
    // Zeroed first: the listener gains members with each version of xdg-shell, which version 1 never sends.
    static const xdg_toplevel_listener toplevel_listener = [] {
        xdg_toplevel_listener listener{};
        listener.configure = on_toplevel_configure;
        listener.close = [](void* data, xdg_toplevel*) { static_cast<FullscreenToplevel*>(data)->closed(); };
        return listener;
    }();
    wayland_surface = wl_compositor_create_surface(this->connection->compositor());
    shell_surface = xdg_wm_base_get_xdg_surface(this->connection->shell(), wayland_surface);
    xdg_surface_add_listener(shell_surface, &surface_listener, this);
    toplevel = xdg_surface_get_toplevel(shell_surface);
    xdg_toplevel_add_listener(toplevel, &toplevel_listener, this);
    xdg_toplevel_set_title(toplevel, title.c_str());
    xdg_toplevel_set_app_id(toplevel, app_id.c_str());
    const WaylandOutput* output = this->connection->output_named(output_name);
    on_output = output ? output->output : nullptr;
    xdg_toplevel_set_fullscreen(toplevel, on_output);
    wl_surface_commit(wayland_surface);
    this->connection->flush();
    // The output may come to this connection after the toplevel, or go before it.
    this->connection->watch_outputs(*this);
}

FullscreenToplevel::~FullscreenToplevel()
{
    connection->unwatch_outputs(*this);
    connection->forget_surface(wayland_surface);
    SurfaceInput::attach(wayland_surface, nullptr);
    xdg_toplevel_destroy(toplevel);
    xdg_surface_destroy(shell_surface);
    wl_surface_destroy(wayland_surface);
    connection->flush();
}

int FullscreenToplevel::scale() const
{
    const WaylandOutput* output = connection->output_named(output_name);
    return output ? output->scale : 0;
}

void FullscreenToplevel::outputs_changed()
{
    const WaylandOutput* output = connection->output_named(output_name);
    wl_output* now_on = output ? output->output : nullptr;
    if (now_on && now_on != on_output)
        xdg_toplevel_set_fullscreen(toplevel, now_on);
    on_output = now_on;
    changed();  // the output's scale may be another
}

void FullscreenToplevel::on_toplevel_configure(void* data, xdg_toplevel*, std::int32_t width, std::int32_t height,
                                               wl_array*)
{
    static_cast<FullscreenToplevel*>(data)->told_size = PixelSize{width, height};
}

void FullscreenToplevel::on_configure(void* data, xdg_surface* surface, std::uint32_t serial)
{
    auto& self = *static_cast<FullscreenToplevel*>(data);
    xdg_surface_ack_configure(surface, serial);
    self.configure_seen = true;
    if (!self.told_size.empty())  // 0x0 leaves the size to the client, which keeps the one it has
        self.logical_size = self.told_size;
    self.changed();
}

}  // namespace tavscr
