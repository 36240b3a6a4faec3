// Windows of the test host and the read-back of what was drawn in them.
#include "host/x_test_window.h"

#include <bit>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace tavscr::test {

namespace {

// Opens a connection to the X server, makes and changes windows on it and reads their contents
// back as 0xRRGGBB values. The constructor fills in the connection, screen and visual that the
// other methods share, so connected() has to be true before they are used. Colours cross the
// visual's channel masks in both directions, through pixel_of for a window's background and
// through rgb_of for a picture read back. The methods that change a window end in sync(), so the
// server has handled the request by the time they return.
const xcb_visualtype_t* find_visual(const xcb_screen_t* screen)
{
    for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem; xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
             xcb_visualtype_next(&visuals)) {
            if (visuals.data->visual_id == screen->root_visual)
                return visuals.data;
        }
    }
    return nullptr;
}

// A channel of 0..255 placed under its mask, and back.
std::uint32_t to_mask(std::uint32_t channel, std::uint32_t mask)
{
    // The mask's trailing zeros give the channel's position, and the mask shifted down gives its
    // greatest value: 0xf800 has shift 11 and top 31. The mask must not be 0.
    const int shift = std::countr_zero(mask);
    const std::uint32_t top = mask >> shift;
    // Adding 127 rounds to the nearest step. With top 31, channel 128 becomes (3968 + 127) / 255 =
    // 16, which from_mask turns into 132, so narrow channels do not return exactly. With top 255
    // each value comes back unchanged.
    return ((channel * top + 127) / 255) << shift;
}

std::uint32_t from_mask(std::uint32_t pixel, std::uint32_t mask)
{
    const int shift = std::countr_zero(mask);
    const std::uint32_t top = mask >> shift;
    return (((pixel & mask) >> shift) * 255 + top / 2) / top;
}

}  // namespace

int Pixels::count(std::uint32_t color, Area part) const
{
    int n = 0;
    // The part has to lie inside the picture, because at() does not check its coordinates. A width
    // or height of 0 counts nothing.
    for (int y = part.y; y < part.y + part.height; ++y) {
        for (int x = part.x; x < part.x + part.width; ++x)
            n += at(x, y) == color ? 1 : 0;
    }
    return n;
}

XTestDisplay::XTestDisplay()
{
    int screen_number = 0;
    connection = xcb_connect(nullptr, &screen_number);
    // xcb_connect returns an object even when it fails, so the destructor still has one to
    // release, while screen and visual stay null.
    if (!connected())
        return;
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screen_number; ++i)
        xcb_screen_next(&screens);
    screen = screens.data;
    visual = find_visual(screen);
    // The mask arithmetic works only where a pixel holds its channels directly; in a palette
    // visual the pixel would be an index.
    if (!visual || visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR)
        throw std::runtime_error("the test host needs a TrueColor default visual");
}

XTestDisplay::~XTestDisplay()
{
    if (connection)
        xcb_disconnect(connection);
}

xcb_window_t XTestDisplay::create_window(xcb_window_t parent, Area area, std::uint32_t rgb)
{
    const xcb_window_t window = xcb_generate_id(connection);
    // The values must follow the ascending order of their mask bits. Override-redirect keeps a
    // window manager from moving or framing the window.
    const std::uint32_t values[] = {pixel_of(rgb), 1};  // background, override-redirect
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, parent != 0 ? parent : root(),
                      static_cast<std::int16_t>(area.x), static_cast<std::int16_t>(area.y),
                      static_cast<std::uint16_t>(area.width), static_cast<std::uint16_t>(area.height), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(connection, window);
    sync();
    return window;
}

xcb_window_t XTestDisplay::create_input_only_window(Area area)
{
    const xcb_window_t window = xcb_generate_id(connection);
    // An input-only window must have depth 0 and border 0 and takes no background, hence the empty
    // value list.
    xcb_create_window(connection, 0, window, root(), static_cast<std::int16_t>(area.x),
                      static_cast<std::int16_t>(area.y), static_cast<std::uint16_t>(area.width),
                      static_cast<std::uint16_t>(area.height), 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_map_window(connection, window);
    sync();
    return window;
}

void XTestDisplay::resize(xcb_window_t window, int width, int height)
{
    const std::uint32_t values[] = {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
    xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
    sync();
}

void XTestDisplay::destroy(xcb_window_t window)
{
    xcb_destroy_window(connection, window);
    sync();
}

Pixels XTestDisplay::read(xcb_window_t window, Area area)
{
    // The reply is allocated with malloc, so free releases it. An area reaching outside the window
    // gives an error and a null reply.
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(connection,
                            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window,
                                          static_cast<std::int16_t>(area.x), static_cast<std::int16_t>(area.y),
                                          static_cast<std::uint16_t>(area.width),
                                          static_cast<std::uint16_t>(area.height), ~0U),
                            nullptr),
        &std::free);
    if (!reply)
        throw std::runtime_error("the window could not be read back");
    // Depth 24 and 32 come as 32 bits per pixel, rows without padding, in the client's byte order.
    const auto* data = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(reply.get()));
    const auto size = static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height);
    // This guards the reads through data: 10 by 5 pixels must bring exactly 200 bytes.
    if (static_cast<std::size_t>(xcb_get_image_data_length(reply.get())) != size * 4)
        throw std::runtime_error("the test host reads only 32-bit pixels");
    Pixels pixels{area, {}};
    pixels.rgb.reserve(size);
    for (std::size_t i = 0; i < size; ++i)
        pixels.rgb.push_back(rgb_of(data[i]));
    return pixels;
}

void XTestDisplay::sync()
{
    // The server handles a connection's requests in order, so an answer to this one means the
    // earlier ones are done.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

std::uint32_t XTestDisplay::pixel_of(std::uint32_t rgb) const
{
    return to_mask(rgb >> 16 & 0xff, visual->red_mask) | to_mask(rgb >> 8 & 0xff, visual->green_mask) |
           to_mask(rgb & 0xff, visual->blue_mask);
}

std::uint32_t XTestDisplay::rgb_of(std::uint32_t pixel) const
{
    return from_mask(pixel, visual->red_mask) << 16 | from_mask(pixel, visual->green_mask) << 8 |
           from_mask(pixel, visual->blue_mask);
}

}  // namespace tavscr::test
