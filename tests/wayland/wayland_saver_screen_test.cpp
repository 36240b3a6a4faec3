// The standalone saver's Wayland display in a real compositor at full load, run by the program's kind
// of loop, shows pixel by pixel the same ticks replayed in order, as grim reads the output back.
#include <gtest/gtest.h>

#include <poll.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "backend/wayland/wayland_saver_display.h"
#include "core/saver_rules/twips_pixels.h"
#include "core/session/saver_session.h"
#include "core/sim/animation_tick.h"
#include "core/sim/creatures.h"
#include "sim/full_load_screen.h"
#include "sim/recording_surface.h"

namespace tavscr {
namespace {

constexpr std::uint64_t ticks_to_run = 1500;
constexpr double twips_per_pixel = 15.0;  // a logical pixel at 96 dots per inch, the output at scale 1

using testing::full_load;
using testing::seeded_random;

std::int64_t now_ms()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row
};

std::uint32_t rgb(Color color)
{
    return static_cast<std::uint32_t>(red_of(color)) << 16 | static_cast<std::uint32_t>(green_of(color)) << 8 |
           static_cast<std::uint32_t>(blue_of(color));
}

// The whole output as the compositor shows it: grim's binary PPM.
Picture screen_pixels()
{
    const std::unique_ptr<FILE, int (*)(FILE*)> grim(popen("grim -t ppm -", "r"), pclose);
    if (!grim)
        return {};
    std::string data;
    char chunk[65536];
    for (std::size_t read; (read = std::fread(chunk, 1, sizeof chunk, grim.get())) > 0;)
        data.append(chunk, read);
    std::istringstream header(data);
    std::string magic;
    Picture picture;
    int max_value = 0;
    header >> magic >> picture.width >> picture.height >> max_value;
    const auto start = static_cast<std::size_t>(header.tellg()) + 1;  // one whitespace after the header
    const auto count = static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
    if (magic != "P6" || max_value != 255 || data.size() < start + count * 3)
        return {};
    for (std::size_t i = 0; i < count; ++i) {
        const auto* pixel = reinterpret_cast<const unsigned char*>(data.data() + start + i * 3);
        picture.pixels.push_back(std::uint32_t{pixel[0]} << 16 | std::uint32_t{pixel[1]} << 8 | pixel[2]);
    }
    return picture;
}

// The same start and ticks on a recording surface of the output's size, each point drawn in order
// into a picture by the saver's rule from twips to pixels.
Picture replay(const Settings& settings, std::uint64_t ticks, int width, int height)
{
    World world;
    world.cur_n = 1;
    ClockMixedRandom random = seeded_random();
    test::RecordingSurface recording(width * twips_per_pixel, height * twips_per_pixel);
    init_creatures(world, settings, recording, random);
    for (std::uint64_t i = 0; i < ticks; ++i)
        animation_tick(world, settings, recording, random);

    Picture picture{width, height, {}};
    picture.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                          rgb(recording.backgrounds.back()));
    for (const test::Point& point : recording.points)
        if (const auto pixel = point_pixel(point.x, point.y, twips_per_pixel, width, height))
            picture.pixels[static_cast<std::size_t>(pixel->row * width + pixel->column)] = rgb(point.color);
    return picture;
}

class WaylandSaverScreenTest : public ::testing::TestWithParam<std::int16_t> {};

TEST_P(WaylandSaverScreenTest, EveryPixelIsWhatTheTicksDrewInOrder)
{
    std::string error;
    const std::unique_ptr<SaverDisplay> display = open_wayland_saver_display(error);
    ASSERT_TRUE(display) << error;
    const Settings settings = full_load(GetParam());
    ClockMixedRandom random = seeded_random();
    SaverSession session(settings, random, display->frame_ms(), &display->cursor());
    display->create_windows(session);
    ASSERT_EQ(session.worlds().size(), 1u) << "one output";
    session.reset_cur_n();
    display->show();
    session.init_creatures();
    session.start_timer(now_ms());

    // The program's loop: the descriptor and the session's next wake-up, until the ticks have run,
    // then a while with none so that a frame waiting for a buffer goes out too.
    std::uint64_t ticks = 0;
    int wake_ups = 0;
    const std::int64_t deadline = now_ms() + 60000;
    std::int64_t quiet_until = 0;
    while (now_ms() < deadline && (quiet_until == 0 || now_ms() < quiet_until)) {
        const bool ticking = quiet_until == 0;
        const std::int64_t wake = ticking ? session.next_wake_up().value_or(now_ms()) : quiet_until;
        display->before_wait();
        pollfd wait{display->fd(), POLLIN, 0};
        const bool readable = poll(&wait, 1, static_cast<int>(std::max<std::int64_t>(0, wake - now_ms()))) > 0;
        display->after_wait(readable);
        ASSERT_FALSE(session.ended());
        if (ticking && now_ms() >= wake) {
            ticks += static_cast<std::uint64_t>(session.woke_at(now_ms()));
            ++wake_ups;
            display->send_frames();
            if (ticks >= ticks_to_run)
                quiet_until = now_ms() + 300;
        }
    }
    ASSERT_GE(ticks, ticks_to_run);
    ASSERT_GE(ticks, 4u * static_cast<std::uint64_t>(wake_ups)) << "several ticks a wake-up";

    const Picture seen = screen_pixels();
    ASSERT_GT(seen.width, 0) << "grim's picture";
    const Picture expected = replay(settings, ticks, seen.width, seen.height);
    const std::uint32_t background =
        rgb(make_color(settings.back_color_r, settings.back_color_g, settings.back_color_b));
    ASSERT_GT(std::ranges::count_if(expected.pixels, [&](std::uint32_t pixel) { return pixel != background; }),
              2000)
        << "creatures to compare";
    int differences = 0;
    std::string first;
    for (std::size_t i = 0; i < expected.pixels.size(); ++i)
        if (seen.pixels[i] != expected.pixels[i] && ++differences <= 5)
            first += " (" + std::to_string(i % static_cast<std::size_t>(seen.width)) + "," +
                     std::to_string(i / static_cast<std::size_t>(seen.width)) + ")";
    EXPECT_EQ(differences, 0) << "after " << ticks << " ticks in " << wake_ups << " wake-ups:" << first;
}

INSTANTIATE_TEST_SUITE_P(EachColourMode, WaylandSaverScreenTest, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<std::int16_t>& info) {
                             return "color_flg_" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace tavscr
