// Points on an X window through xcb, gathered per colour and sent in few requests.
#include "backend/x11/x11_window_surface.h"

#include <algorithm>
#include <sys/uio.h>
#include <xcb/xcbext.h>

#include "backend/x11/xcb_reply.h"
#include "core/saver_rules/twips_pixels.h"

namespace tavscr {

namespace {

// Kept well below the smallest maximum request length (256 KiB), so no request is ever refused.
constexpr std::size_t max_points_per_request = 16000;
constexpr std::size_t max_rectangles_per_request = 8000;
// The connection tells which request a reply or error belongs to only while a request with a reply
// comes at least every 65535 requests. Images bypass its own count, so a write of them opens with
// such a request once half that many have gone by; the other half leaves room for the connection's
// own requests between two writes.
constexpr std::size_t max_images_per_write = 8192;
constexpr std::uint64_t max_requests_without_reply = 32768;

static_assert(sizeof(xcb_put_image_request_t) + sizeof(X11ImageFormat::Bytes) == 28, "one pixel: 7 words");

X11PixelFormat format_of(xcb_connection_t* connection, xcb_window_t window)
{
    X11PixelFormat format;
    const auto attributes = take_reply(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
    const auto geometry =
        take_reply(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!attributes || !geometry)
        return format;  // a window that is already gone draws nothing anyway
    for (auto screen = xcb_setup_roots_iterator(xcb_get_setup(connection)); screen.rem;
         xcb_screen_next(&screen))
        for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem;
             xcb_depth_next(&depth))
            for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem;
                 xcb_visualtype_next(&visual))
                if (visual.data->visual_id == attributes->visual) {
                    format.red_mask = visual.data->red_mask;
                    format.green_mask = visual.data->green_mask;
                    format.blue_mask = visual.data->blue_mask;
                    format.depth = geometry->depth;
                    return format;
                }
    return format;
}

}  // namespace

X11WindowSurface::X11WindowSurface(xcb_connection_t* connection, std::uint32_t window, PixelSize pixels,
                                   double twips_per_pixel)
    : connection(connection),
      window(window),
      gc(xcb_generate_id(connection)),
      format(format_of(connection, window)),
      image_format(image_format_of(*xcb_get_setup(connection), format.depth)),
      pixels(pixels),
      twips_per_pixel(twips_per_pixel)
{
    foreground = format.pixel(background);
    const std::uint32_t values[] = {foreground, 0};
    xcb_create_gc(connection, gc, window, XCB_GC_FOREGROUND | XCB_GC_GRAPHICS_EXPOSURES, values);
}

X11WindowSurface::~X11WindowSurface()
{
    xcb_free_gc(connection, gc);
    xcb_flush(connection);
}

void X11WindowSurface::set_point(double x, double y, Color color)
{
    if (const auto pixel = point_pixel(x, y, twips_per_pixel, pixels.width, pixels.height))
        points.push_back({{static_cast<std::int16_t>(pixel->column), static_cast<std::int16_t>(pixel->row)}, color});
}

void X11WindowSurface::set_background(Color color)
{
    background = color;
    points.clear();
    fills.clear();
    repaint({0, 0, pixels.width, pixels.height});
}

void X11WindowSurface::resize(PixelSize new_pixels)
{
    pixels = new_pixels;
    const PixelRect inside{0, 0, pixels.width, pixels.height};
    std::erase_if(points, [&](const PendingPoint& point) { return !inside.contains(point.at.x, point.at.y); });
}

void X11WindowSurface::repaint(const PixelRect& exposed)
{
    const PixelRect area = exposed.intersected({0, 0, pixels.width, pixels.height});
    if (area.empty())
        return;
    // What was gathered for this area is older than the fill, so the fill would cover it.
    std::erase_if(points, [&](const PendingPoint& point) { return area.contains(point.at.x, point.at.y); });
    fills.push_back({static_cast<std::int16_t>(area.x), static_cast<std::int16_t>(area.y),
                     static_cast<std::uint16_t>(area.width), static_cast<std::uint16_t>(area.height)});
}

void X11WindowSurface::flush()
{
    if (!has_pending())
        return;
    send_fills();
    send_points();
    xcb_flush(connection);
}

void X11WindowSurface::set_foreground(std::uint32_t pixel)
{
    if (pixel == foreground)
        return;
    foreground = pixel;
    xcb_change_gc(connection, gc, XCB_GC_FOREGROUND, &pixel);
}

void X11WindowSurface::add_image(xcb_point_t at, std::uint32_t pixel)
{
    xcb_put_image_request_t request{};
    request.major_opcode = XCB_PUT_IMAGE;
    request.format = XCB_IMAGE_FORMAT_Z_PIXMAP;
    request.length = sizeof(OnePixelImage) / 4;
    request.drawable = window;
    request.gc = gc;
    request.width = 1;
    request.height = 1;
    request.dst_x = at.x;
    request.dst_y = at.y;
    request.depth = static_cast<std::uint8_t>(format.depth);
    images.push_back({request, image_format.bytes(pixel)});
}

void X11WindowSurface::send_images()
{
    // Hundreds of one-pixel images a frame cost the library more one by one than their drawing costs
    // the server, so they go as raw requests in one write. Taking the socket first sends all that
    // is queued before them; the library takes it back by itself before its next request.
    for (std::size_t first = 0; first < images.size(); first += max_images_per_write) {
        const auto count = std::min(max_images_per_write, images.size() - first);
        std::uint64_t sent = 0;
        if (!xcb_take_socket(connection, [](void*) {}, nullptr, 0, &sent))
            break;  // the connection is gone
        const bool with_reply = sent + 1 + count - last_request_with_reply > max_requests_without_reply;
        xcb_get_input_focus_request_t reply_request{XCB_GET_INPUT_FOCUS, 0, 1};
        iovec parts[] = {{&reply_request, sizeof reply_request},
                         {images.data() + first, count * sizeof(OnePixelImage)}};
        if (!xcb_writev(connection, with_reply ? parts : parts + 1, with_reply ? 2 : 1, count + with_reply))
            break;
        if (with_reply) {
            last_request_with_reply = sent + 1;
            xcb_discard_reply64(connection, last_request_with_reply);
        }
    }
    images.clear();
}

void X11WindowSurface::send_fills()
{
    if (fills.empty())
        return;
    set_foreground(format.pixel(background));
    for (std::size_t first = 0; first < fills.size(); first += max_rectangles_per_request) {
        const auto count = std::min(max_rectangles_per_request, fills.size() - first);
        xcb_poly_fill_rectangle(connection, window, gc, static_cast<std::uint32_t>(count),
                                fills.data() + first);
    }
    fills.clear();
}

void X11WindowSurface::drop_overwritten()
{
    // Walking back from the newest point, a place already seen was drawn over later in this flush.
    std::size_t table_size = 64;
    while (table_size < 2 * points.size())
        table_size *= 2;
    seen.assign(table_size, no_place);
    std::size_t kept = points.size();
    for (std::size_t i = points.size(); i-- > 0;) {
        const std::uint32_t place = points[i].place();
        std::size_t slot = (place * 2654435761u) & (table_size - 1);
        while (seen[slot] != no_place && seen[slot] != place)
            slot = (slot + 1) & (table_size - 1);
        if (seen[slot] == place)
            continue;
        seen[slot] = place;
        points[--kept] = points[i];
    }
    points.erase(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(kept));
}

void X11WindowSurface::send_points()
{
    // Once each pixel is named once, the colours can go in any order: the wipes first, in the colour
    // the context has after the fills, then each other colour's points together. A colour with one
    // point (most heads in random colours) goes as a one-pixel image, which needs no context change.
    drop_overwritten();
    const auto heads = std::partition(points.begin(), points.end(),
                                      [&](const PendingPoint& point) { return point.color == background; });
    std::sort(heads, points.end(), [](const PendingPoint& a, const PendingPoint& b) { return a.color < b.color; });

    for (std::size_t i = 0; i < points.size();) {
        const Color color = points[i].color;
        run.clear();
        for (; i < points.size() && points[i].color == color && run.size() < max_points_per_request; ++i)
            run.push_back(points[i].at);
        const std::uint32_t pixel = format.pixel(color);
        if (run.size() == 1 && pixel != foreground) {
            add_image(run.front(), pixel);
            continue;
        }
        set_foreground(pixel);
        xcb_poly_point(connection, XCB_COORD_MODE_ORIGIN, window, gc,
                       static_cast<std::uint32_t>(run.size()), run.data());
    }
    points.clear();
    send_images();
}

}  // namespace tavscr
