// The program in a window that this test host owns: it draws there, follows the size, ends when told.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <thread>

#include "host/program_process.h"
#include "host/x_test_window.h"

namespace tavscr::test {
namespace {

using namespace std::chrono_literals;

// The colours of the settings file that the test script writes beside the program.
constexpr std::uint32_t background = 0x0000a0;
constexpr std::uint32_t creature = 0xffff00;
// The test host's own windows, in colours the program never uses.
constexpr std::uint32_t frame_grey = 0x404040;
constexpr std::uint32_t window_grey = 0x808080;

constexpr auto prompt_end = 3s;

std::string program()
{
    const char* path = std::getenv("TAVSCR_PROGRAM");
    return path ? path : "";
}

std::string hex(xcb_window_t window)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", window);
    return text;
}

int area_of(const Pixels& pixels) { return pixels.area.width * pixels.area.height; }

// Waits until the background covers most of the area and a creature shows; returns the last picture.
Pixels wait_for_creatures(XTestDisplay& x, xcb_window_t window, Area area, std::chrono::milliseconds limit = 5s)
{
    Pixels shown;
    for (auto waited = 0ms; waited < limit; waited += 100ms) {
        shown = x.read(window, area);
        if (shown.count(background) > area_of(shown) * 8 / 10 && shown.count(creature) > 0)
            break;
        std::this_thread::sleep_for(100ms);
    }
    return shown;
}

void expect_creatures_on_background(const Pixels& shown)
{
    EXPECT_GT(shown.count(creature), 0) << "no creatures";
    EXPECT_EQ(shown.count(background) + shown.count(creature), area_of(shown))
        << "colours other than the background and the creatures";
}

class HostWindowRun : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(x.connected()) << "no X server on DISPLAY";
        ASSERT_FALSE(program().empty()) << "TAVSCR_PROGRAM names no program";
        frame = x.create_window(0, {0, 0, 800, 600}, frame_grey);
        window = x.create_window(frame, {100, 100, 400, 300}, window_grey);
    }

    void TearDown() override { x.destroy(frame); }

    Pixels wait_until_drawn() { return wait_for_creatures(x, window, {0, 0, 400, 300}); }

    XTestDisplay x;
    xcb_window_t frame = 0;
    xcb_window_t window = 0;
};

// How a host names its window, and how it ends the program.
struct Ending {
    const char* name;
    std::function<std::vector<std::string>(xcb_window_t)> arguments;
    std::function<std::optional<std::string>(xcb_window_t)> xscreensaver_window;
    int signal_number;  // 0: the host destroys the window instead
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class HostWindowEnding : public HostWindowRun, public testing::WithParamInterface<Ending> {};

// A signal ends it by that signal, as a host expects of a child that catches it; the window's end with 0.
TEST_P(HostWindowEnding, DrawsThereAndEndsAtOnce)
{
    const Ending& ending = GetParam();
    ProgramProcess saver(program(), ending.arguments(window), ending.xscreensaver_window(window));
    expect_creatures_on_background(wait_until_drawn());
    ASSERT_TRUE(saver.running());

    if (ending.signal_number != 0)
        saver.send(ending.signal_number);
    else
        x.destroy(window);
    EXPECT_EQ(saver.wait_for_exit(prompt_end), -ending.signal_number);
}

const auto no_variable = [](xcb_window_t) { return std::optional<std::string>(); };

INSTANTIATE_TEST_SUITE_P(
    EachWay, HostWindowEnding,
    testing::Values(
        Ending{"RootOnHexVariable_SIGTERM", [](xcb_window_t) { return std::vector<std::string>{"--root"}; },
               [](xcb_window_t w) { return std::optional(hex(w)); }, SIGTERM},
        Ending{"OneDashRootOnDecimalVariable_SIGINT",
               [](xcb_window_t) { return std::vector<std::string>{"-root"}; },
               [](xcb_window_t w) { return std::optional(std::to_string(w)); }, SIGINT},
        Ending{"WindowIdHex_SIGHUP", [](xcb_window_t w) { return std::vector<std::string>{"--window-id", hex(w)}; },
               no_variable, SIGHUP},
        Ending{"OneDashWindowIdDecimal_WindowDestroyed",
               [](xcb_window_t w) { return std::vector<std::string>{"-window-id", std::to_string(w)}; },
               no_variable, 0},
        Ending{"CapitalSlashP_SIGTERM", [](xcb_window_t w) { return std::vector<std::string>{"/P", std::to_string(w)}; },
               no_variable, SIGTERM}),
    [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

TEST_F(HostWindowRun, FollowsEverySizeChangeAndDrawsNothingOutside)
{
    // Slow ticks with a birth on nearly every one: births land in the lower right quarter of the
    // size the program believes in, so they show whether it followed the change.
    ProgramProcess saver(program(), {"--window-id", hex(window), "--timer-int", "100", "--fission", "999", "--max-n", "50"},
                         std::nullopt);
    wait_until_drawn();

    x.resize(window, 200, 150);
    std::this_thread::sleep_for(1500ms);
    const Pixels small = x.read(window, {0, 0, 200, 150});
    expect_creatures_on_background(small);
    EXPECT_GT(small.count(creature, {100, 75, 100, 75}), 0) << "no births inside the smaller size";
    const Pixels uncovered = x.read(frame, {100, 100, 400, 300});
    EXPECT_EQ(uncovered.count(frame_grey, {200, 0, 200, 300}) + uncovered.count(frame_grey, {0, 150, 200, 150}),
              400 * 300 - 200 * 150)
        << "drawn outside the window's new size";

    x.resize(window, 600, 450);
    std::this_thread::sleep_for(1500ms);
    const Pixels large = x.read(window, {0, 0, 600, 450});
    expect_creatures_on_background(large);  // the uncovered part shows the background, not the grey
    EXPECT_GT(large.count(creature, {300, 225, 300, 225}), 0) << "no births in the larger size";

    saver.send(SIGTERM);
    EXPECT_EQ(saver.wait_for_exit(prompt_end), -SIGTERM);
}

// How crowded the window is when it shrinks.
struct Crowd {
    const char* name;
    std::vector<std::string> options;
};

void PrintTo(const Crowd& crowd, std::ostream* out) { *out << crowd.name; }

class HostWindowShrinks : public HostWindowRun, public testing::WithParamInterface<Crowd> {};

TEST_P(HostWindowShrinks, KeepsItsCreaturesAndIsDrawnWholeWhenRestored)
{
    x.resize(window, 640, 480);
    std::vector<std::string> arguments{"--window-id", hex(window)};
    arguments.insert(arguments.end(), GetParam().options.begin(), GetParam().options.end());
    ProgramProcess saver(program(), arguments, std::nullopt);
    wait_for_creatures(x, window, {0, 0, 640, 480});
    // Long enough for a crowded population to be full: then no birth brings a creature inside.
    std::this_thread::sleep_for(1500ms);

    // The creatures start in the lower right quarter, all of it beyond the smaller size.
    x.resize(window, 320, 240);
    expect_creatures_on_background(wait_for_creatures(x, window, {0, 0, 320, 240}, 2s));

    x.resize(window, 640, 480);
    expect_creatures_on_background(wait_for_creatures(x, window, {0, 0, 640, 480}));

    saver.send(SIGTERM);
    EXPECT_EQ(saver.wait_for_exit(prompt_end), -SIGTERM);
}

INSTANTIATE_TEST_SUITE_P(
    EachCrowd, HostWindowShrinks,
    testing::Values(Crowd{"Defaults", {}}, Crowd{"FortyCreaturesBornFast", {"--max-n", "40", "--fission", "500"}}),
    [](const testing::TestParamInfo<Crowd>& info) { return std::string(info.param.name); });

TEST_F(HostWindowRun, PointerAndKeysOverThePreviewEndNothing)
{
    ProgramProcess saver(program(), {"--window-id", hex(window)}, std::nullopt);
    wait_until_drawn();

    ProgramProcess input("xdotool",
                         {"mousemove", "150", "150", "sleep", "0.2", "mousemove", "300", "250", "click", "1",
                          "sleep", "0.2", "mousemove", "--sync", "120", "350", "key", "a", "shift"},
                         std::nullopt);
    ASSERT_EQ(input.wait_for_exit(5s), 0);
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(saver.running()) << "input over the window ended the program";

    saver.send(SIGTERM);
    EXPECT_EQ(saver.wait_for_exit(prompt_end), -SIGTERM);
}

TEST_F(HostWindowRun, ExitsWithAnErrorForAWindowThatCannotShowAnything)
{
    ProgramProcess missing(program(), {"--window-id", "0x7ffffff0"}, std::nullopt);
    EXPECT_EQ(missing.wait_for_exit(prompt_end), 1);

    const xcb_window_t input_only = x.create_input_only_window({0, 0, 100, 100});
    ProgramProcess blind(program(), {"--window-id", hex(input_only)}, std::nullopt);
    EXPECT_EQ(blind.wait_for_exit(prompt_end), 1);
    x.destroy(input_only);
}

TEST(HostRootWindow, RootWithoutTheVariableDrawsOnTheRootWindow)
{
    XTestDisplay x;
    ASSERT_TRUE(x.connected());
    ProgramProcess saver(program(), {"--root"}, std::nullopt);
    expect_creatures_on_background(wait_for_creatures(x, x.root(), x.screen_area()));
    saver.send(SIGTERM);
    EXPECT_EQ(saver.wait_for_exit(prompt_end), -SIGTERM);
}

}  // namespace
}  // namespace tavscr::test
