// The buffers against a compositor that holds each one it is given: a buffer it shows is never
// written, a frame waits while it holds both, and the one it gives back catches up on what it missed.
#include "backend/wayland/wayland_window_surface.h"

#include <gtest/gtest.h>

#include <wayland-client.h>

#include "backend/wayland/wayland_connection.h"
#include "wayland/fake_compositor.h"

namespace tavscr {
namespace {

constexpr std::uint32_t xrgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    return 0xFF000000u | red << 16 | green << 8 | blue;
}

TEST(WaylandWindowSurface, AFrameWaitsWhileBothBuffersAreHeldThenGoesInTheOneGivenBack)
{
    FakeCompositor compositor;
    const auto connection = compositor.own_connection();
    ASSERT_TRUE(connection);
    wl_display* display = connection->display();
    wl_surface* surface = wl_compositor_create_surface(connection->compositor());
    const auto shown = [&] {
        FakeCompositor::settle(display);
        return compositor.surfaces().back();
    };
    // 4x2 pixels, one twip each.
    WaylandWindowSurface drawing(display, PixelSize{4, 2}, 1.0);
    ASSERT_TRUE(drawing.ready());
    drawing.set_background(make_color(0, 0, 0));
    drawing.set_point(0.5, 0.5, make_color(255, 0, 0));
    ASSERT_TRUE(drawing.commit(surface, 1));
    drawing.set_point(1.5, 0.5, make_color(0, 255, 0));
    ASSERT_TRUE(drawing.commit(surface, 1));
    const std::vector<FakeCompositor::Commit> held = shown().commits;
    ASSERT_EQ(held.size(), 2u);
    EXPECT_NE(held[0].buffer, held[1].buffer) << "a buffer the compositor shows was written again";

    drawing.set_point(2.5, 1.5, make_color(0, 0, 255));
    EXPECT_FALSE(drawing.commit(surface, 1)) << "with both buffers held";
    EXPECT_EQ(shown().attaches, 2);

    compositor.release(held[0]);
    FakeCompositor::settle(display);
    ASSERT_TRUE(drawing.commit(surface, 1));
    const FakeCompositor::Surface after = shown();
    ASSERT_EQ(after.commits.size(), 3u);
    EXPECT_EQ(after.commits[2].buffer, held[0].buffer);
    const std::uint32_t black = xrgb(0, 0, 0);
    const std::vector<std::uint32_t> every_point{xrgb(255, 0, 0), xrgb(0, 255, 0), black, black,
                                                 black,           black,           xrgb(0, 0, 255), black};
    EXPECT_EQ(after.commits[2].pixels, every_point) << "the buffer given back, brought up to date";
    wl_surface_destroy(surface);  // before the buffers it shows
}

}  // namespace
}  // namespace tavscr
