// The saver's points in buffers of its own on a full-screen window of the program's own Wayland
// connection, which takes the window's input too; Qt's window of it is never shown.
#pragma once

#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <memory>

#include "ui/saver/saver_surface.h"
#include "wayland/fullscreen_toplevel.h"
#include "wayland/surface_input.h"
#include "wayland/wayland_window_surface.h"

class QWidget;

namespace tavscr {

class SaverInput;
class WaylandConnection;

class OwnWaylandSaverSurface final : public SaverSurface, private SurfaceInput {
public:
    // Draws at the screen's size until the compositor tells the window's; check ready() before use.
    OwnWaylandSaverSurface(QWidget& window, SaverInput& input, std::shared_ptr<WaylandConnection> connection,
                           double twips_per_pixel);
    ~OwnWaylandSaverSurface() override;

    bool ready() const { return direct.ready(); }
    Surface& points() override { return direct; }
    bool draws_directly() const override { return true; }
    bool show() override;
    bool on_screen() const override { return toplevel && toplevel->configured(); }
    void send_frame() override;
    void paint(const QRegion& area) override;
    void resize() override;  // to the window's size as the compositor tells it

private:
    void follow_toplevel();
    PixelSize pixels() const;
    int toplevel_scale() const;
    QPointF global(SurfacePoint at);

    void pointer_moved(SurfacePoint at) override;
    void button_pressed() override;
    void button_released(SurfacePoint at) override;
    void wheel_turned() override;
    void key_pressed() override;

    QWidget& window;
    SaverInput& input;
    std::shared_ptr<WaylandConnection> connection;
    // Qt's hidden window of it may point at a screen that has gone, so the screen is kept here.
    QPointer<QScreen> screen;
    QRect screen_geometry;  // the last known, for input that comes after the screen has gone
    int screen_scale;
    WaylandWindowSurface direct;
    PixelSize drawn_size;
    std::unique_ptr<FullscreenToplevel> toplevel;
    QTimer retry;  // while the compositor holds every buffer
};

}  // namespace tavscr
