// Points onto a window through GDI, once per frame.
#include "backend/win32/gdi_surface.h"

#include <iterator>

namespace tavscr {

GdiSurface::GdiSurface(HWND window) : window(window), dc(window ? GetDC(window) : nullptr)
{
    resize();
    const double dpi = GetDpiForWindow(window);
    twips_per_device_pixel = tavscr::twips_per_pixel(dpi, dpi);
}

void GdiSurface::resize()
{
    RECT client{};
    GetClientRect(window, &client);
    columns = client.right - client.left;
    rows = client.bottom - client.top;
}

void GdiSurface::set_point(double x, double y, Color color)
{
    if (const auto pixel = point_pixel(x, y, twips_per_device_pixel, columns, rows))
        pending.push_back({*pixel, color});
}

void GdiSurface::set_background(Color color)
{
    // Our colours are laid out as a COLORREF is: red in the low byte.
    background_color = color;
    pending.clear();
    InvalidateRect(window, nullptr, TRUE);
}

double GdiSurface::inner_width() const
{
    return columns * twips_per_device_pixel;
}

double GdiSurface::inner_height() const
{
    return rows * twips_per_device_pixel;
}

void GdiSurface::send_points()
{
    if (dc && !pending.empty()) {
        // Wine sends the X server the rectangle around all that was drawn since the thread last
        // looked at its message queue, as it does once it waits: for points far apart, a look
        // between tiles (taking nothing) spares the X server the screen between them. A pixel lies
        // in one tile, so it still ends in its last colour.
        const bool by_tile = spans_widely(pending);
        if (by_tile)
            order_by_tile(pending);
        for (auto point = pending.begin(); point != pending.end(); ++point) {
            SetPixelV(dc, point->pixel.column, point->pixel.row, point->color);
            const auto next = std::next(point);
            if (by_tile && next != pending.end() && !same_tile(next->pixel, point->pixel)) {
                MSG message;
                PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
            }
        }
        // Windows may batch them; a DC that is never released does not hand the batch on by itself.
        GdiFlush();
    }
    pending.clear();
}

}  // namespace tavscr
