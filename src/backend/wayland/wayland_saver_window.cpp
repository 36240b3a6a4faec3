// A saver window on the program's own Wayland connection: full screen on its output, drawn in buffers
// of its own, its input given to the session in twips of the whole desktop.
#include "backend/wayland/wayland_saver_window.h"

#include <algorithm>
#include <utility>

#include "backend/wayland/wayland_connection.h"
#include "core/saver_rules/twips_pixels.h"

namespace tavscr {

namespace {

// Wayland tells no resolution: a logical pixel counts as one at 96 dots per inch, as in Qt.
const double twips_per_logical_pixel = twips_per_pixel(96.0, 96.0);

PixelSize times(PixelSize size, int factor) { return {size.width * factor, size.height * factor}; }

}  // namespace

WaylandSaverWindow::WaylandSaverWindow(std::shared_ptr<WaylandConnection> connection, const WaylandOutput& output,
                                       SaverSession& session, OutputId id)
    : connection(std::move(connection)),
      session(session),
      output_id(id),
      name(output.name),
      place(output.geometry()),
      output_scale(output.scale),
      drawing(this->connection->display(), times(place.size(), output_scale), twips_per_logical_pixel / output_scale)
{
}

WaylandSaverWindow::~WaylandSaverWindow()
{
    toplevel.reset();  // before the drawing's buffers, which its surface may still show
}

void WaylandSaverWindow::show(const std::string& title, const std::string& app_id)
{
    if (toplevel)
        return;
    toplevel = std::make_unique<FullscreenToplevel>(
        connection, name, title, app_id, [this] { follow_toplevel(); }, [this] { session.window_lost(); });
    SurfaceInput::attach(toplevel->surface(), this);
}

void WaylandSaverWindow::remember_place()
{
    if (const WaylandOutput* output = connection->output_named(name)) {
        place = output->geometry();
        output_scale = output->scale;
    }
}

int WaylandSaverWindow::scale() const
{
    const int told = toplevel ? toplevel->scale() : 0;
    return told > 0 ? told : output_scale;
}

PixelSize WaylandSaverWindow::pixels() const
{
    const PixelSize logical = toplevel && !toplevel->size().empty() ? toplevel->size() : place.size();
    return times(logical, scale());
}

void WaylandSaverWindow::follow_toplevel()
{
    remember_place();
    // A twip stays the same length on the screen whatever the output's scale.
    if (pixels() != drawing.size() || drawing.twips_per_pixel() != twips_per_logical_pixel / scale()) {
        drawing.resize(pixels(), twips_per_logical_pixel / scale());
        session.output_resized(output_id);
    }
    send_frame();
}

void WaylandSaverWindow::send_frame()
{
    // Before the compositor's first configure the surface must not get a buffer.
    if (!toplevel || !toplevel->configured())
        return;
    buffer_wanted = !drawing.commit(toplevel->surface(), scale());
}

SurfacePoint WaylandSaverWindow::on_desktop(SurfacePoint at) const
{
    return {place.x + at.x, place.y + at.y};
}

void WaylandSaverWindow::pointer_moved(SurfacePoint at)
{
    // Twips from the top left of every output together, as the desktop's virtual geometry has it.
    remember_place();
    int left = place.x;
    int top = place.y;
    for (const WaylandOutput* output : connection->outputs_described()) {
        left = std::min(left, output->geometry().x);
        top = std::min(top, output->geometry().y);
    }
    const SurfacePoint desktop = on_desktop(at);
    session.moved((desktop.x - left) * twips_per_logical_pixel, (desktop.y - top) * twips_per_logical_pixel);
}

void WaylandSaverWindow::button_pressed() { session.button_pressed(output_id); }

void WaylandSaverWindow::button_released(SurfacePoint at)
{
    // Every output has a saver window on it, so a release over any output is one over a saver window;
    // the pointer's implicit grab reports one beyond them here too.
    remember_place();
    const SurfacePoint desktop = on_desktop(at);
    const auto over = [&](const WaylandOutput* output) {
        const PixelRect geometry = output->geometry();
        return desktop.x >= geometry.x && desktop.y >= geometry.y && desktop.x < geometry.x + geometry.width &&
               desktop.y < geometry.y + geometry.height;
    };
    if (std::ranges::any_of(connection->outputs_described(), over))
        session.button_released(output_id);
}

void WaylandSaverWindow::wheel_turned() { session.wheel(); }
void WaylandSaverWindow::key_pressed() { session.key(); }

}  // namespace tavscr
