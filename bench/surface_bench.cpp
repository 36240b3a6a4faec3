// Cost of the drawing path: the points of full-load ticks onto an X window.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <vector>
#include <xcb/xcb.h>

#include "backend/x11/x11_window_surface.h"
#include "core/geometry/pixel_geometry.h"

namespace tavscr {
namespace {

constexpr double twips = 15;
constexpr PixelSize screen{1920, 1080};
constexpr int creatures = 51;
constexpr Color background = make_color(0, 0, 0);

// One wipe and one head in a random colour per creature per tick, as at full load in colour mode 0.
struct TickPoints {
    struct Point {
        double x;
        double y;
        Color color;
    };
    std::vector<Point> points;

    TickPoints()
    {
        std::mt19937 random(1);
        std::uniform_real_distribution<double> x(0, screen.width * twips);
        std::uniform_real_distribution<double> y(0, screen.height * twips);
        std::uniform_int_distribution<int> channel(0, 256);
        for (int tick = 0; tick < 1024; ++tick)
            for (int c = 0; c < creatures; ++c) {
                points.push_back({x(random), y(random), background});
                points.push_back({x(random), y(random), make_color(channel(random), channel(random), channel(random))});
            }
    }

    // Draws the ticks' points from the given tick on; returns the next tick.
    std::size_t draw(Surface& surface, std::size_t tick, int ticks) const
    {
        for (int t = 0; t < ticks; ++t, tick = (tick + 1) % 1024)
            for (std::size_t i = tick * 2 * creatures; i < (tick + 1) * 2 * creatures; ++i)
                surface.set_point(points[i].x, points[i].y, points[i].color);
        return tick;
    }
};

const TickPoints& tick_points()
{
    static const TickPoints points;
    return points;
}

// A mapped full-screen X window on $DISPLAY, for as long as the benchmark runs.
struct XWindow {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    xcb_window_t window = 0;

    XWindow()
    {
        if (xcb_connection_has_error(connection))
            return;
        xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        window = xcb_generate_id(connection);
        const std::uint32_t values[] = {1};
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, root->root, 0, 0,
                          static_cast<std::uint16_t>(screen.width), static_cast<std::uint16_t>(screen.height),
                          0, XCB_WINDOW_CLASS_INPUT_OUTPUT, root->root_visual, XCB_CW_OVERRIDE_REDIRECT, values);
        xcb_map_window(connection, window);
        sync();
    }
    ~XWindow() { xcb_disconnect(connection); }

    // Waits until the server has done everything sent so far, so its work counts in the time.
    void sync() const { std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr)); }
};

void BM_x11_frame(benchmark::State& state)
{
    const XWindow x;
    if (x.window == 0) {
        state.SkipWithError("needs an X server in DISPLAY");
        return;
    }
    X11WindowSurface surface(x.connection, x.window, {screen.width, screen.height}, twips);
    std::size_t tick = 0;
    const int ticks_per_frame = static_cast<int>(state.range(0));
    for (auto _ : state) {
        tick = tick_points().draw(surface, tick, ticks_per_frame);
        surface.flush();
        x.sync();
    }
    state.SetItemsProcessed(state.iterations() * ticks_per_frame * 2 * creatures);
}

// One tick per flush, and a display frame's worth of 1 ms ticks per flush.
BENCHMARK(BM_x11_frame)->Arg(1)->Arg(16)->UseRealTime();

}  // namespace
}  // namespace tavscr
