// The test host's side of X: its own windows, read back pixel by pixel.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

namespace tavscr::test {

struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A picture read back from the server, as 0xRRGGBB values.
struct Pixels {
    Area area;
    std::vector<std::uint32_t> rgb;  // row-major

    std::uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y * area.width + x)]; }
    // How many pixels inside the part (in this picture's coordinates) have the colour.
    int count(std::uint32_t color, Area part) const;
    int count(std::uint32_t color) const { return count(color, {0, 0, area.width, area.height}); }
};

class XTestDisplay {
public:
    XTestDisplay();  // on DISPLAY
    XTestDisplay(const XTestDisplay&) = delete;
    XTestDisplay& operator=(const XTestDisplay&) = delete;
    ~XTestDisplay();

    bool connected() const { return connection != nullptr && xcb_connection_has_error(connection) == 0; }
    xcb_window_t root() const { return screen->root; }
    Area screen_area() const { return {0, 0, screen->width_in_pixels, screen->height_in_pixels}; }

    // A mapped window with a plain background colour; the parent 0 is the root window.
    xcb_window_t create_window(xcb_window_t parent, Area area, std::uint32_t rgb);
    xcb_window_t create_input_only_window(Area area);
    void resize(xcb_window_t window, int width, int height);
    void destroy(xcb_window_t window);
    Pixels read(xcb_window_t window, Area area);
    void sync();  // every request so far has been handled by the server

private:
    std::uint32_t pixel_of(std::uint32_t rgb) const;
    std::uint32_t rgb_of(std::uint32_t pixel) const;

    xcb_connection_t* connection = nullptr;
    xcb_screen_t* screen = nullptr;
    const xcb_visualtype_t* visual = nullptr;
};

}  // namespace tavscr::test
