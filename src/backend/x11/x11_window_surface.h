// Points drawn straight onto an X window: no picture of the screen is kept.
#pragma once

#include <cstdint>
#include <vector>
#include <xcb/xcb.h>

#include "backend/x11/x11_image_format.h"
#include "backend/x11/x11_pixel_format.h"
#include "core/geometry/pixel_geometry.h"
#include "core/sim/surface.h"

namespace tavscr {

class X11WindowSurface final : public Surface {
public:
    X11WindowSurface(xcb_connection_t* connection, std::uint32_t window, PixelSize pixels,
                     double twips_per_pixel);
    ~X11WindowSurface() override;
    X11WindowSurface(const X11WindowSurface&) = delete;
    X11WindowSurface& operator=(const X11WindowSurface&) = delete;

    void set_point(double x, double y, Color color) override;  // gathered until flush()
    void set_background(Color color) override;                 // fills the whole window
    double inner_width() const override { return pixels.width * twips_per_pixel; }
    double inner_height() const override { return pixels.height * twips_per_pixel; }

    void resize(PixelSize pixels);  // the window's new size; nothing is drawn outside it
    void repaint(const PixelRect& exposed);  // an uncovered area gets the background only
    void flush();  // sends what was gathered, few requests, then flushes the connection
    bool has_pending() const { return !points.empty() || !fills.empty(); }

    const X11PixelFormat& pixel_format() const { return format; }

private:
    struct PendingPoint {
        xcb_point_t at;
        Color color;
        std::uint32_t place() const { return std::uint32_t(at.y) << 16 | std::uint16_t(at.x); }
    };

    // A PutImage request of one pixel, laid out as it goes on the wire.
    struct OnePixelImage {
        xcb_put_image_request_t request;
        X11ImageFormat::Bytes data;
    };

    void set_foreground(std::uint32_t pixel);
    void add_image(xcb_point_t at, std::uint32_t pixel);
    void send_images();
    void send_fills();
    void drop_overwritten();  // keeps only each pixel's last point
    void send_points();

    static constexpr std::uint32_t no_place = 0xFFFFFFFF;  // no pixel has it: rows stay below 32768

    xcb_connection_t* connection;
    xcb_window_t window;
    xcb_gcontext_t gc;
    X11PixelFormat format;
    X11ImageFormat image_format;
    PixelSize pixels;
    double twips_per_pixel;
    Color background = make_color(255, 255, 255);
    std::uint32_t foreground = 0;  // the graphics context's, as last sent
    std::vector<PendingPoint> points;    // in the order drawn
    std::vector<xcb_point_t> run;        // one colour's points, reused for every request
    std::vector<std::uint32_t> seen;     // places met by drop_overwritten, an open-addressing set
    std::vector<xcb_rectangle_t> fills;  // all in the background colour, sent before the points
    std::vector<OnePixelImage> images;   // colours of a single point, sent after the rest
    std::uint64_t last_request_with_reply = 0;  // the last one this surface sent, as the connection counts
};

}  // namespace tavscr
