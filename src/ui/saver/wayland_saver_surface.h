// The saver's points in buffers of its own on the Wayland surface of its window, which Qt never paints.
#pragma once

#include <QTimer>

#include "ui/saver/saver_surface.h"
#include "wayland/wayland_window_surface.h"

namespace tavscr {

class WaylandSaverSurface final : public SaverSurface {
public:
    // The window becomes native and painted by nobody but this; check ready() before use.
    WaylandSaverSurface(QWidget& window, wl_display* display, double twips_per_pixel);

    bool ready() const { return direct.ready(); }
    Surface& points() override { return direct; }
    bool draws_directly() const override { return true; }
    void send_frame() override;
    void paint(const QRegion& area) override;
    void resize() override;

private:
    QWidget& window;
    WaylandWindowSurface direct;
    QTimer retry;  // while the compositor holds every buffer
};

}  // namespace tavscr
