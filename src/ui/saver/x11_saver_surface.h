// The saver's points straight onto its native X window, which Qt never paints.
#pragma once

#include "ui/saver/saver_surface.h"
#include "x11/x11_window_surface.h"

namespace tavscr {

class X11SaverSurface final : public SaverSurface {
public:
    // The window becomes native and painted by nobody but this.
    X11SaverSurface(QWidget& window, xcb_connection_t* connection, double twips_per_pixel);

    Surface& points() override { return direct; }
    bool draws_directly() const override { return true; }
    void send_frame() override { direct.flush(); }
    void paint(const QRegion& area) override;
    void resize() override;

private:
    QWidget& window;
    X11WindowSurface direct;
};

}  // namespace tavscr
