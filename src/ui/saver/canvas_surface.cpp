// The saver's picture in memory, with a tile map of what has changed since the last repaint.
#include "ui/saver/canvas_surface.h"

#include "qt/point_pixel.h"
#include "qt/qt_color.h"

namespace tavscr {

CanvasSurface::CanvasSurface(QSize pixels, double twips_per_pixel)
    : twips_per_pixel(twips_per_pixel)
{
    resize(pixels);
}

void CanvasSurface::resize(QSize pixels)
{
    // A QImage of zero width or height is null and has no scan lines to write, so 0 by 600 becomes
    // 1 by 600.
    image = QImage(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    dirty.resize(PixelSize{image.width(), image.height()});
    // A new QImage starts with uninitialised pixels; this fills them and marks the whole grid, so
    // the grid must have its new size first.
    set_background(background);
}

void CanvasSurface::set_background(Color color)
{
    background = color;
    image.fill(to_rgb(color));
    dirty.mark_all();
}

void CanvasSurface::set_point(double x, double y, Color color)
{
    const auto pixel = point_pixel(x, y, twips_per_pixel, image.size());
    if (!pixel)
        return;
    // Format_RGB32 keeps each pixel in one 32-bit QRgb, so the column indexes the row directly.
    reinterpret_cast<QRgb*>(image.scanLine(pixel->y()))[pixel->x()] = to_rgb(color);
    dirty.mark(pixel->x(), pixel->y());
}

QRegion CanvasSurface::take_dirty()
{
    std::vector<QRect> runs;  // banded, as QRegion::setRects wants
    for (const PixelRect& run : dirty.take_runs())
        runs.emplace_back(run.x, run.y, run.width, run.height);
    QRegion region;
    // With no runs the count is 0 and the region comes back empty.
    region.setRects(runs.data(), static_cast<int>(runs.size()));
    return region;
}

}  // namespace tavscr
