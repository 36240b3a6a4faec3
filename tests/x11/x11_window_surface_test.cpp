// Drawing straight onto an X window: exact pixels, the last colour of a pixel wins, few requests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

#include "backend/x11/x11_window_surface.h"
#include "xcb_wait.h"

namespace tavscr {
namespace {

constexpr double twips = 15;  // per pixel
constexpr PixelSize window_size{64, 48};
constexpr Color black = make_color(0, 0, 0);
constexpr Color navy = make_color(0, 0, 160);
constexpr Color green = make_color(0, 256, 0);
constexpr Color red = make_color(255, 0, 0);

class X11WindowSurfaceTest : public testing::Test {
protected:
    void SetUp() override
    {
        connection = xcb_connect(nullptr, nullptr);
        ASSERT_EQ(xcb_connection_has_error(connection), 0) << "needs an X server in DISPLAY";
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        window = xcb_generate_id(connection);
        const std::uint32_t values[] = {1, XCB_EVENT_MASK_EXPOSURE};  // override-redirect: no manager
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 10, 10,
                          window_size.width, window_size.height, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
        xcb_map_window(connection, window);
        xcb_flush(connection);
        wait_for_expose(connection);
        surface = std::make_unique<X11WindowSurface>(connection, window, window_size, twips);
    }

    void TearDown() override
    {
        surface.reset();
        if (connection)
            xcb_disconnect(connection);
    }

    std::uint32_t pixel_at(int x, int y)
    {
        const auto cookie = xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window,
                                          static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                                          1, 1, ~0u);
        std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
            xcb_get_image_reply(connection, cookie, nullptr), &std::free);
        if (!reply)
            return 0xDEADBEEF;
        std::uint32_t value = 0;
        std::memcpy(&value, xcb_get_image_data(reply.get()), sizeof value);
        const int depth = surface->pixel_format().depth;
        return value & (depth < 24 ? (1u << depth) - 1 : 0xFFFFFFu);
    }

    std::uint32_t pixel_of(Color color) const { return surface->pixel_format().pixel(color); }

    // Requests sent by one flush, from the sequence numbers around it.
    unsigned requests_of_flush()
    {
        const unsigned before = xcb_get_input_focus(connection).sequence;
        surface->flush();
        const unsigned after = xcb_get_input_focus(connection).sequence;
        return after - before - 1;
    }

    void point(int x, int y, Color color) { surface->set_point(x * twips + 7, y * twips, color); }

    xcb_connection_t* connection = nullptr;
    xcb_window_t window = 0;
    std::unique_ptr<X11WindowSurface> surface;
};

TEST_F(X11WindowSurfaceTest, PointsAreExactPixelsOnTheBackground)
{
    surface->set_background(navy);
    point(3, 4, green);
    point(63, 47, red);
    surface->flush();

    EXPECT_EQ(pixel_at(3, 4), 0x00FF00u) << "a channel of 256 is full";
    EXPECT_EQ(pixel_at(63, 47), 0xFF0000u);
    EXPECT_EQ(pixel_at(4, 4), 0x0000A0u);
    EXPECT_EQ(pixel_at(3, 5), 0x0000A0u);
    EXPECT_EQ(pixel_at(0, 0), 0x0000A0u);
    EXPECT_EQ(surface->inner_width(), 64 * twips);
    EXPECT_EQ(surface->inner_height(), 48 * twips);
}

TEST_F(X11WindowSurfaceTest, APixelKeepsTheLastColourSetInAFlush)
{
    surface->set_background(black);
    surface->flush();
    point(5, 5, green);  // a head, then the wipe of the same spot
    point(5, 5, black);
    point(6, 6, black);  // a wipe, then a head landing on it
    point(6, 6, red);
    point(7, 7, red);  // two heads, the later one wins
    point(7, 7, green);
    surface->flush();

    EXPECT_EQ(pixel_at(5, 5), 0u);
    EXPECT_EQ(pixel_at(6, 6), 0xFF0000u);
    EXPECT_EQ(pixel_at(7, 7), 0x00FF00u);
}

TEST_F(X11WindowSurfaceTest, OneRequestPerColourAndTheWipesShareOne)
{
    surface->set_background(black);
    EXPECT_EQ(requests_of_flush(), 2u) << "colour change and fill";
    for (int i = 0; i < 20; ++i) {
        point(i, 1, black);
        point(i, 2, i % 2 ? green : red);
    }
    EXPECT_EQ(requests_of_flush(), 5u) << "wipes; then colour change and points, twice";
    EXPECT_EQ(requests_of_flush(), 0u) << "nothing gathered, nothing sent";
}

TEST_F(X11WindowSurfaceTest, AColourOfOnePointIsOneImageRequestOfTheExactPixel)
{
    // As heads in random colours come: each colour once, among wipes; also run at other depths.
    surface->set_background(navy);
    surface->flush();
    const Color colours[] = {make_color(1, 2, 3), make_color(255, 255, 255), make_color(0, 0, 0),
                             make_color(128, 64, 32), make_color(17, 200, 99)};
    for (int i = 0; i < 5; ++i) {
        point(i, 3, navy);
        point(i, 5, colours[i]);
    }
    EXPECT_EQ(requests_of_flush(), 6u) << "the wipes, then an image per colour; no reply is needed yet";
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(pixel_at(i, 5), pixel_of(colours[i])) << "colour " << i;
        EXPECT_EQ(pixel_at(i, 4), pixel_of(navy)) << "beside colour " << i;
    }
    point(9, 9, green);  // one point in the colour the context has goes as points, no change needed
    point(10, 9, green);
    surface->flush();
    point(11, 9, green);
    EXPECT_EQ(requests_of_flush(), 1u);
    EXPECT_EQ(pixel_at(11, 9), pixel_of(green));
}

TEST_F(X11WindowSurfaceTest, RepliesStillFindTheirRequestsAfterHundredsOfThousandsOfImages)
{
    // Far more than 65536 images without a reply of their own: a reply that the connection then
    // took for another request's would leave pixel_at waiting for ever.
    surface->set_background(black);
    Color colour = 1;
    for (int flush = 0; flush < 100; ++flush) {
        for (int y = 0; y < window_size.height; ++y)
            for (int x = 0; x < window_size.width; ++x)
                point(x, y, colour++);
        surface->flush();
    }
    --colour;
    EXPECT_EQ(pixel_at(63, 47), pixel_of(colour));
    EXPECT_EQ(pixel_at(0, 0), pixel_of(colour - 64 * 48 + 1));
}

TEST_F(X11WindowSurfaceTest, NothingIsDrawnOutsideTheSizeGiven)
{
    surface->set_background(black);
    surface->flush();
    surface->resize({32, 24});
    EXPECT_EQ(surface->inner_width(), 32 * twips);
    point(40, 10, green);
    point(10, 30, green);
    point(31, 23, green);
    surface->flush();

    EXPECT_EQ(pixel_at(40, 10), 0u);
    EXPECT_EQ(pixel_at(10, 30), 0u);
    EXPECT_EQ(pixel_at(31, 23), 0x00FF00u);

    point(20, 20, red);  // gathered at the old size, then the window shrinks under it
    surface->resize({16, 16});
    surface->set_background(navy);
    surface->flush();
    EXPECT_EQ(pixel_at(20, 20), 0u) << "dropped with the shrink; the fill stays inside too";
    EXPECT_EQ(pixel_at(15, 15), 0x0000A0u);
}

TEST_F(X11WindowSurfaceTest, ARepaintFillsTheAreaWithTheBackgroundOnly)
{
    surface->set_background(navy);
    point(2, 2, green);
    point(20, 20, green);
    surface->flush();
    point(21, 21, red);  // gathered before the area was uncovered: the fill is newer
    point(40, 40, red);
    surface->repaint(PixelRect{10, 10, 20, 20});
    surface->flush();

    EXPECT_EQ(pixel_at(2, 2), 0x00FF00u);
    EXPECT_EQ(pixel_at(20, 20), 0x0000A0u);
    EXPECT_EQ(pixel_at(21, 21), 0x0000A0u);
    EXPECT_EQ(pixel_at(40, 40), 0xFF0000u);
    EXPECT_EQ(pixel_of(navy), 0x0000A0u);
}

}  // namespace
}  // namespace tavscr
