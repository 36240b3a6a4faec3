// The saver's picture in memory: points land as exact pixels, and only touched tiles are repainted.
#pragma once

#include <QImage>
#include <QRegion>
#include <QSize>

#include "geometry/tile_grid.h"
#include "sim/surface.h"

namespace tavscr {

class CanvasSurface final : public Surface {
public:
    CanvasSurface(QSize pixels, double twips_per_pixel);

    void set_point(double x, double y, Color color) override;
    void set_background(Color color) override;
    double inner_width() const override { return image.width() * twips_per_pixel; }
    double inner_height() const override { return image.height() * twips_per_pixel; }

    void resize(QSize pixels);  // starts over in the background colour
    const QImage& picture() const { return image; }
    bool has_dirty() const { return dirty.any(); }
    QRegion take_dirty();  // the area changed since the last call

private:
    QImage image;
    double twips_per_pixel;
    Color background = make_color(255, 255, 255);
    TileGrid dirty;
};

}  // namespace tavscr
