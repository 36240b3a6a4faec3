// The saver's points in a picture in memory, which Qt repaints tile by tile (offscreen).
#pragma once

#include "ui/saver/canvas_surface.h"
#include "ui/saver/saver_surface.h"

namespace tavscr {

class QtSaverSurface final : public SaverSurface {
public:
    QtSaverSurface(QWidget& window, double twips_per_pixel);

    Surface& points() override { return canvas; }
    bool draws_directly() const override { return false; }
    void send_frame() override;
    void paint(const QRegion& area) override;
    void resize() override;
    const CanvasSurface* picture() const override { return &canvas; }

private:
    QWidget& window;
    CanvasSurface canvas;
};

}  // namespace tavscr
