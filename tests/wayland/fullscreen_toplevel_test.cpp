// A saver window made while the program's own connection does not know its output yet, as when Qt
// hears of a new monitor first: it goes full screen on that output once the output comes, and only then.
#include "backend/wayland/fullscreen_toplevel.h"

#include <gtest/gtest.h>

#include "backend/wayland/wayland_connection.h"
#include "wayland/fake_compositor.h"

namespace tavscr {
namespace {

using Outputs = std::vector<std::string>;

TEST(FullscreenToplevel, MadeBeforeItsOutputIsKnownMovesOntoItWhenItComes)
{
    FakeCompositor compositor;
    compositor.add_output("OUT-1");
    const auto connection = compositor.own_connection();
    ASSERT_TRUE(connection);
    int changes = 0;
    FullscreenToplevel toplevel(connection, "OUT-2", "saver", "test", [&changes] { ++changes; }, [] {});
    const auto fullscreen_on = [&] {
        FakeCompositor::settle(connection->display());
        return compositor.surfaces().back().fullscreen_on;
    };
    EXPECT_EQ(fullscreen_on(), Outputs{""}) << "the compositor's choice while OUT-2 is unknown";

    compositor.add_output("OUT-2");
    EXPECT_EQ(fullscreen_on(), (Outputs{"", "OUT-2"}));
    EXPECT_GT(changes, 0) << "the output's scale may differ from the one assumed";

    compositor.add_output("OUT-3");
    EXPECT_EQ(fullscreen_on(), (Outputs{"", "OUT-2"})) << "another output came; this one is where it was";
}

}  // namespace
}  // namespace tavscr
