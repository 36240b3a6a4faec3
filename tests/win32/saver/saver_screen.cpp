// Run under Wine on a real X server: a saver window at full load shows, pixel by pixel, what the
// same ticks give drawn one after the other. Exits with 0 when every pixel of the screen matches.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "backend/win32/saver_window.h"
#include "core/saver_rules/twips_pixels.h"
#include "core/session/saver_session.h"
#include "core/settings/settings.h"
#include "core/sim/animation_tick.h"
#include "core/sim/clock_mixed_random.h"
#include "core/sim/creatures.h"
#include "core/sim/world.h"
#include "sim/full_load_screen.h"
#include "sim/recording_surface.h"

namespace tavscr {
namespace {

constexpr int ticks_to_run = 1500;
constexpr int ticks_per_frame = 4;  // of 1 ms
constexpr int frame_ms = 16;

class NoRun final : public SaverWindowEvents {
public:
    void saver_ended() override {}
};

using testing::full_load;
using testing::seeded_random;

// Handles what is queued, then waits a little: Wine sends what was drawn to the X server as it waits.
void let_messages_run(DWORD milliseconds)
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&message);
    // The time is an upper limit: a newly arriving message ends the wait early, and 0 does not
    // wait at all.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds, QS_ALLINPUT);
}

// The screen as the X server shows it, read through Wine's screen DC.
std::vector<Color> screen_pixels(int columns, int rows)
{
    // Stays empty if the bitmap or the copy fails, which matches() then reports as a size that
    // differs.
    std::vector<Color> pixels;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    // The negative height puts the top row first in memory, so pixel i is column i % columns of
    // row i / columns, as in the replayed picture.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), columns, -rows, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    if (HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0)) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        if (BitBlt(memory, 0, 0, columns, rows, screen, 0, 0, SRCCOPY)) {
            // GDI may batch its drawing; the copy must be complete before the bits are read
            // directly.
            GdiFlush();
            for (const auto* pixel = static_cast<const std::uint32_t*>(bits); pixels.size() < std::size_t(columns) * rows;
                 ++pixel)
                pixels.push_back(make_color((*pixel >> 16) & 0xFF, (*pixel >> 8) & 0xFF, *pixel & 0xFF));
        }
        // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back
        // first.
        SelectObject(memory, old);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// The same start and ticks on a recording surface, each point drawn in order by the window's rule.
std::vector<Color> replay(const Settings& settings, const GdiSurface& window, int columns, int rows)
{
    World world;
    world.cur_n = 1;
    ClockMixedRandom random = seeded_random();
    test::RecordingSurface recording(window.inner_width(), window.inner_height());
    init_creatures(world, settings, recording, random);
    for (int i = 0; i < ticks_to_run; ++i)
        animation_tick(world, settings, recording, random);
    std::vector<Color> picture(std::size_t(columns) * rows, window.background());
    // Later points overwrite earlier ones, so each pixel ends with its last colour; points that
    // fall on no pixel are skipped.
    for (const test::Point& point : recording.points)
        if (const auto pixel = point_pixel(point.x, point.y, window.twips_per_pixel(), columns, rows))
            picture[std::size_t(pixel->row) * columns + pixel->column] = point.color;
    return picture;
}

// Prints what differs; true when nothing does.
bool matches(const std::vector<Color>& seen, const std::vector<Color>& expected, int columns, int color_flg)
{
    if (seen.size() != expected.size()) {
        std::fprintf(stderr, "color_flg %d: the screen could not be read\n", color_flg);
        return false;
    }
    int differing = 0;
    int creature_pixels = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The top left pixel stands for the background: what differs from it counts as drawn by a
        // creature.
        creature_pixels += expected[i] != expected.front();
        // Every difference is counted, but only the first five are printed.
        if (seen[i] != expected[i] && ++differing <= 5)
            std::fprintf(stderr, "color_flg %d: (%d,%d) %06x not %06x\n", color_flg, int(i % columns),
                         int(i / columns), unsigned(seen[i]), unsigned(expected[i]));
    }
    std::fprintf(stderr, "color_flg %d: %d of %d creature pixels, %d differing\n", color_flg, creature_pixels,
                 int(expected.size()), differing);
    // Two blank pictures would match as well, so more than 2000 creature pixels are required too.
    return differing == 0 && creature_pixels > 2000;
}

bool shows_the_ticks_in_order(HINSTANCE instance, std::int16_t color_flg)
{
    const Settings settings = full_load(color_flg);
    const int columns = GetSystemMetrics(SM_CXSCREEN);
    const int rows = GetSystemMetrics(SM_CYSCREEN);
    ClockMixedRandom random = seeded_random();
    SaverSession session(settings, random, frame_ms, nullptr);
    NoRun run;
    constexpr OutputId screen = 0;
    SaverWindow window(instance, RECT{0, 0, columns, rows}, session, screen, run);
    GdiSurface& surface = window.surface();
    surface.set_background(make_color(settings.back_color_r, settings.back_color_g, settings.back_color_b));
    window.show();
    let_messages_run(1000);

    // The session's ticks, a frame's worth at each wake-up of its clock.
    session.output_added(screen, surface);
    session.reset_cur_n();
    session.init_creatures();
    session.start_timer(0);
    for (int wake_up = 1; wake_up * ticks_per_frame <= ticks_to_run; ++wake_up) {
        session.woke_at(wake_up * ticks_per_frame);
        surface.send_points();
        let_messages_run(0);
    }
    let_messages_run(500);
    return matches(screen_pixels(columns, rows), replay(settings, surface, columns, rows), columns, color_flg);
}

}  // namespace
}  // namespace tavscr

int main()
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    tavscr::SaverWindow::register_class(instance);
    bool all_match = true;
    // The call stands left of &&, so the remaining values still run after one has failed.
    for (const std::int16_t color_flg : {0, 1, 2})
        all_match = tavscr::shows_the_ticks_in_order(instance, color_flg) && all_match;
    return all_match ? 0 : 1;
}
