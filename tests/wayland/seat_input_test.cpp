// The seat's keyboard on the program's own connection: a key counts as it goes down, so neither a key
// still held as a saver window takes the keyboard nor its release ends the saver.
#include <gtest/gtest.h>

#include <wayland-client.h>

#include "backend/wayland/surface_input.h"
#include "backend/wayland/wayland_connection.h"
#include "wayland/fake_compositor.h"

namespace tavscr {
namespace {

class KeyPresses final : public SurfaceInput {
public:
    int count = 0;

    void pointer_moved(SurfacePoint) override {}
    void button_pressed() override {}
    void button_released(SurfacePoint) override {}
    void wheel_turned() override {}
    void key_pressed() override { ++count; }
};

TEST(SeatInput, AKeyHeldAsTheSurfaceTakesTheKeyboardCountsOnlyAtItsNextPress)
{
    FakeCompositor compositor;
    const auto connection = compositor.own_connection();
    ASSERT_TRUE(connection);
    wl_display* display = connection->display();
    wl_surface* surface = wl_compositor_create_surface(connection->compositor());
    KeyPresses presses;
    SurfaceInput::attach(surface, &presses);
    FakeCompositor::settle(display);

    constexpr std::uint32_t key_a = 30;
    compositor.keyboard_enter(compositor.surfaces().back(), {key_a});
    FakeCompositor::settle(display);
    EXPECT_EQ(presses.count, 0) << "the key held as the surface took the keyboard";
    compositor.key(key_a, false);
    FakeCompositor::settle(display);
    EXPECT_EQ(presses.count, 0) << "the held key's release";
    compositor.key(key_a, true);
    FakeCompositor::settle(display);
    EXPECT_EQ(presses.count, 1) << "the key's next press";

    connection->forget_surface(surface);
    wl_surface_destroy(surface);
}

}  // namespace
}  // namespace tavscr
