// A saver window's surface: a frame's points gathered in device pixels, then set on the window.
#pragma once

#include <windows.h>

#include <vector>

#include "backend/win32/point_tiles.h"
#include "core/sim/surface.h"

namespace tavscr {

class GdiSurface final : public Surface {
public:
    // window's client area, whose resolution it reads once, when made; the window's class has
    // CS_OWNDC, so the DC it keeps lasts as long as the window and needs no release
    explicit GdiSurface(HWND window);
    void resize();  // to the client area's size now

    void set_point(double x, double y, Color color) override;
    void set_background(Color color) override;  // repaints the whole window in it
    double inner_width() const override;
    double inner_height() const override;

    COLORREF background() const { return background_color; }
    double twips_per_pixel() const { return twips_per_device_pixel; }
    void send_points();  // the points set since the last call

private:
    HWND window;
    HDC dc;
    int columns = 0;
    int rows = 0;
    double twips_per_device_pixel = 15;
    COLORREF background_color = RGB(255, 255, 255);  // white, as the window is made
    std::vector<ColouredPixel> pending;
};

}  // namespace tavscr
