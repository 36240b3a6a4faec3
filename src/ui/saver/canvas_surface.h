// The saver's picture in memory: points land as exact pixels, and only touched tiles are repainted.
#pragma once

#include <QImage>
#include <QRegion>
#include <QSize>
#include <cstdint>
#include <vector>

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
    bool has_dirty() const { return dirty_count > 0; }
    QRegion take_dirty();  // the area changed since the last call

    static constexpr int tile = 32;  // pixels per side of a repaint tile

private:
    void mark_all_dirty();

    QImage image;
    double twips_per_pixel;
    Color background = make_color(255, 255, 255);
    int tiles_x = 0;
    int tiles_y = 0;
    std::vector<std::uint8_t> dirty;  // one flag per tile, row-major
    int dirty_count = 0;
};

}  // namespace tavscr
