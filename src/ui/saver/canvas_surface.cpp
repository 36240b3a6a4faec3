// The saver's picture in memory, with a tile map of what has changed since the last repaint.
#include "ui/saver/canvas_surface.h"

#include <QColor>

#include "qt/point_pixel.h"

namespace tavscr {

namespace {

QRgb to_rgb(Color color) { return qRgb(red_of(color), green_of(color), blue_of(color)); }

}  // namespace

CanvasSurface::CanvasSurface(QSize pixels, double twips_per_pixel)
    : twips_per_pixel(twips_per_pixel)
{
    resize(pixels);
}

void CanvasSurface::resize(QSize pixels)
{
    image = QImage(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    tiles_x = (image.width() + tile - 1) / tile;
    tiles_y = (image.height() + tile - 1) / tile;
    set_background(background);
}

void CanvasSurface::set_background(Color color)
{
    background = color;
    image.fill(to_rgb(color));
    mark_all_dirty();
}

void CanvasSurface::set_point(double x, double y, Color color)
{
    const auto pixel = point_pixel(x, y, twips_per_pixel, image.size());
    if (!pixel)
        return;
    const int column = pixel->x();
    const int row = pixel->y();
    reinterpret_cast<QRgb*>(image.scanLine(row))[column] = to_rgb(color);
    auto& flag = dirty[static_cast<std::size_t>((row / tile) * tiles_x + column / tile)];
    if (!flag) {
        flag = 1;
        ++dirty_count;
    }
}

void CanvasSurface::mark_all_dirty()
{
    dirty.assign(static_cast<std::size_t>(tiles_x * tiles_y), 1);
    dirty_count = tiles_x * tiles_y;
}

QRegion CanvasSurface::take_dirty()
{
    // Row-major runs of dirty tiles, which is the banded form QRegion::setRects wants.
    std::vector<QRect> runs;
    for (int ty = 0; ty < tiles_y; ++ty) {
        for (int tx = 0; tx < tiles_x;) {
            if (!dirty[static_cast<std::size_t>(ty * tiles_x + tx)]) {
                ++tx;
                continue;
            }
            const int start = tx;
            while (tx < tiles_x && dirty[static_cast<std::size_t>(ty * tiles_x + tx)])
                dirty[static_cast<std::size_t>(ty * tiles_x + tx++)] = 0;
            runs.emplace_back(QRect(start * tile, ty * tile, (tx - start) * tile, tile)
                                  .intersected(image.rect()));
        }
    }
    dirty_count = 0;
    QRegion region;
    region.setRects(runs.data(), static_cast<int>(runs.size()));
    return region;
}

}  // namespace tavscr
