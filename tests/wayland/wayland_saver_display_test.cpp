// The standalone saver's Wayland display against the in-process compositor: a window per output as
// outputs come and go, the input and the compositor's close that end the session, the pointer over
// the windows, the frame pace, and a frame that waits for a buffer given back.
#include "backend/wayland/wayland_saver_display.h"

#include <gtest/gtest.h>

#include <poll.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "backend/wayland/wayland_connection.h"
#include "core/session/saver_session.h"
#include "sim/full_load_screen.h"
#include "wayland/fake_compositor.h"

namespace tavscr {
namespace {

using Surfaces = std::vector<FakeCompositor::Surface>;

// The saver as the program runs it, on a connection to the compositor given.
class Saver {
public:
    // Members are built in the order they are declared, so the connection exists before the body
    // runs. If the compositor refused it, display and session stay empty, and a test must check
    // connected() before it calls anything else here.
    explicit Saver(FakeCompositor& compositor) : compositor(compositor), connection(compositor.own_connection())
    {
        if (!connection)
            return;
        display.emplace(connection);
        // The session takes its frame length and a pointer to the cursor from the display, so the
        // display has to be built first.
        session.emplace(testing::full_load(1), random, display->frame_ms(), &display->cursor());
        // Gives the session its worlds, one for each output known by now; the two calls after it
        // then have worlds to fill.
        display->create_windows(*session);
        session->reset_cur_n();
        session->init_creatures();
    }

    bool connected() const { return display.has_value(); }
    void show()
    {
        display->show();
        settle();
    }
    // Until both sides have handled what the other sent, each turn ending as the program's loop does.
    void settle()
    {
        // One turn is not enough: what the display does in before_wait or after_wait can send new
        // requests, whose answers arrive only in the next turn's settle. The false says that no
        // poll found the descriptor readable, as there is none here.
        for (int turn = 0; turn < 3; ++turn) {
            FakeCompositor::settle(connection->display());
            display->before_wait();
            display->after_wait(false);
        }
    }
    // The saver's windows the compositor has now, oldest first.
    Surfaces windows()
    {
        settle();
        Surfaces live;
        // The compositor's record also keeps surfaces already destroyed and those without a
        // toplevel role, so both are left out here.
        for (const FakeCompositor::Surface& surface : compositor.surfaces())
            if (surface.toplevel && !surface.destroyed)
                live.push_back(surface);
        return live;
    }
    std::vector<std::string> outputs_of_windows()
    {
        std::vector<std::string> names;
        // The last request is where the window is now, since one that moved keeps its earlier
        // outputs in the list. Each window must have asked for full screen at least once, as
        // back() needs an entry.
        for (const FakeCompositor::Surface& window : windows())
            names.push_back(window.fullscreen_on.back());
        return names;
    }
    std::size_t worlds() { return session->worlds().size(); }

    // Only a reference: the compositor has to outlive the saver, so each test declares it first.
    FakeCompositor& compositor;
    std::shared_ptr<WaylandConnection> connection;
    ClockMixedRandom random = testing::seeded_random();
    // Declared after the connection and before the session. Destruction runs in reverse, so the
    // session goes before the display whose cursor it was given.
    std::optional<WaylandSaverDisplay> display;
    std::optional<SaverSession> session;
};

using Names = std::vector<std::string>;

TEST(WaylandSaverDisplay, AWindowOnEveryOutputAsOutputsComeAndGo)
{
    FakeCompositor compositor;
    compositor.add_output("A");
    Saver saver(compositor);
    ASSERT_TRUE(saver.connected());
    EXPECT_EQ(saver.worlds(), 1u);

    // A is 64 wide by default and starts at x 0, so x 64 puts B right beside it.
    compositor.add_output("B", {.x = 64});
    saver.settle();
    EXPECT_EQ(saver.worlds(), 1u) << "the windows follow the outputs only once shown";
    saver.show();
    EXPECT_EQ(saver.outputs_of_windows(), (Names{"A", "B"}));
    EXPECT_EQ(saver.worlds(), 2u);

    compositor.add_output("C", {.x = 128});
    EXPECT_EQ(saver.outputs_of_windows(), (Names{"A", "B", "C"}));
    compositor.remove_output("A");
    EXPECT_EQ(saver.outputs_of_windows(), (Names{"B", "C"}));
    EXPECT_EQ(saver.worlds(), 2u);

    compositor.remove_output("B");
    compositor.remove_output("C");
    EXPECT_EQ(saver.outputs_of_windows(), (Names{"B", "C"})) << "with no output at all they wait for the next";
    // Two windows were waiting but only one output comes, so a single window and a single world
    // may remain.
    compositor.add_output("D");
    EXPECT_EQ(saver.outputs_of_windows(), Names{"D"});
    EXPECT_EQ(saver.worlds(), 1u);
    EXPECT_FALSE(saver.session->ended());
}

// Each step acts on the compositor, given the saver's windows: A at x 0, B beside it at x 64.
using Step = std::function<void(FakeCompositor&, const Surfaces&)>;

// One script of steps and whether the session must have ended after the last of them. The name
// becomes part of the test's name, so it may hold only letters and digits and must be unique;
// PrintTo has GoogleTest show it instead of the raw bytes.
struct InputCase {
    std::string name;
    std::vector<Step> script;
    bool ends;

    friend void PrintTo(const InputCase& input, std::ostream* out) { *out << input.name; }
};

constexpr std::uint32_t key_a = 30;

// Windows come oldest first, so w[0] is A's and w[1] is B's. These steps must stand above
// input_cases, which copies them as it is initialised, in the order of the file.
const Step keyboard_on_a = [](FakeCompositor& c, const Surfaces& w) { c.keyboard_enter(w[0], {}); };
const Step pointer_on_a = [](FakeCompositor& c, const Surfaces& w) { c.pointer_enter(w[0], 5, 5); };
const Step pointer_on_b = [](FakeCompositor& c, const Surfaces& w) { c.pointer_enter(w[1], 5, 5); };
// Positions are relative to the window under the pointer, so this same step means x 5 on the
// desktop over A, but 64 + 5 = 69 over B.
const Step move_to_5_5 = [](FakeCompositor& c, const Surfaces&) { c.pointer_motion(5, 5); };
const Step move_to_9_9 = [](FakeCompositor& c, const Surfaces&) { c.pointer_motion(9, 9); };
const Step press = [](FakeCompositor& c, const Surfaces&) { c.button(true); };
const Step release = [](FakeCompositor& c, const Surfaces&) { c.button(false); };

// In the release beyond every output, x -50 on A is also -50 on the desktop, left of A's edge at
// 0. That motion is the script's first, so it does not end the session as a movement and the case
// turns on the release alone. In the case of the same place on another output, both motions say
// 5,5, but the desktop position goes from 5 to 69, which counts as a movement.
const std::vector<InputCase> input_cases{
    {"AKeyPress", {keyboard_on_a, [](FakeCompositor& c, const Surfaces&) { c.key(key_a, true); }}, true},
    {"AKeyHeldAsTheWindowTakesTheKeyboardAndItsRelease",
     {[](FakeCompositor& c, const Surfaces& w) { c.keyboard_enter(w[0], {key_a}); },
      [](FakeCompositor& c, const Surfaces&) { c.key(key_a, false); }},
     false},
    {"APressThenRelease", {pointer_on_a, press, release}, true},
    {"AReleaseAlone", {pointer_on_a, release}, false},
    {"APressThenReleaseBeyondEveryOutput",
     {pointer_on_a, press, [](FakeCompositor& c, const Surfaces&) { c.pointer_motion(-50, 5); }, release},
     false},
    {"TheWheel", {pointer_on_a, [](FakeCompositor& c, const Surfaces&) { c.wheel(); }}, true},
    {"TheFirstMovementOnlyMarksTheOrigin", {pointer_on_a, move_to_5_5}, false},
    {"AMovementFromTheOrigin", {pointer_on_a, move_to_5_5, move_to_9_9}, true},
    {"TheSamePlaceOnAnotherOutputIsElsewhereOnTheDesktop", {pointer_on_a, move_to_5_5, pointer_on_b, move_to_5_5},
     true},
    {"TheCompositorClosesAWindow", {[](FakeCompositor& c, const Surfaces& w) { c.close(w[1]); }}, true},
    {"TheCompositorGoes", {[](FakeCompositor& c, const Surfaces&) { c.disconnect_clients(); }}, true},
};

class WaylandSaverDisplayInput : public ::testing::TestWithParam<InputCase> {};

TEST_P(WaylandSaverDisplayInput, EndsTheSessionOrNot)
{
    FakeCompositor compositor;
    compositor.add_output("A");
    compositor.add_output("B", {.x = 64});
    Saver saver(compositor);
    ASSERT_TRUE(saver.connected());
    saver.show();
    const Surfaces windows = saver.windows();
    ASSERT_EQ(windows.size(), 2u);
    // Settling after each step has the saver handle it before the next one is sent, as with input
    // that arrives over time.
    for (const Step& step : GetParam().script) {
        step(compositor, windows);
        saver.settle();
    }
    EXPECT_EQ(saver.session->ended(), GetParam().ends);
}

INSTANTIATE_TEST_SUITE_P(Scripts, WaylandSaverDisplayInput, ::testing::ValuesIn(input_cases),
                         [](const ::testing::TestParamInfo<InputCase>& info) { return info.param.name; });

TEST(WaylandSaverDisplay, ThePointerIsTakenAwayOverTheWindowsWhileTheCountIsBelowZero)
{
    FakeCompositor compositor;
    compositor.add_output("A");
    Saver saver(compositor);
    ASSERT_TRUE(saver.connected());
    saver.show();
    const Surfaces windows = saver.windows();
    ASSERT_EQ(windows.size(), 1u);
    // Returns the running total of removals, not those of this entry alone. A client has to set
    // its cursor anew each time the pointer enters, so every call gives the display a fresh
    // occasion to remove it.
    const auto enter = [&] {
        compositor.pointer_enter(windows[0], 1, 1);
        saver.settle();
        return compositor.cursors_removed();
    };
    EXPECT_EQ(enter(), 0) << "the count at 0";

    // No new entry follows before the next check, so the display must act on the change of the
    // count itself.
    hide_pointer(saver.display->cursor());
    saver.settle();
    EXPECT_EQ(compositor.cursors_removed(), 1) << "the pointer already over the window";
    EXPECT_EQ(enter(), 2);

    restore_pointer(saver.display->cursor());
    EXPECT_EQ(enter(), 2) << "the count back above 0";
}

struct PaceCase {
    std::string name;
    std::vector<int> refresh_mhz;  // of each output, the first the primary
    int frame_ms;

    friend void PrintTo(const PaceCase& pace, std::ostream* out) { *out << pace.name; }
};

class WaylandSaverDisplayPace : public ::testing::TestWithParam<PaceCase> {};

TEST_P(WaylandSaverDisplayPace, IsThePrimaryOutputsRefresh)
{
    FakeCompositor compositor;
    // An empty list adds no output at all, which is the NoOutput case.
    for (std::size_t i = 0; i < GetParam().refresh_mhz.size(); ++i)
        compositor.add_output("OUT-" + std::to_string(i), {.refresh_mhz = GetParam().refresh_mhz[i]});
    Saver saver(compositor);
    ASSERT_TRUE(saver.connected());
    EXPECT_EQ(saver.display->frame_ms(), GetParam().frame_ms);
}

// A frame lasts 1,000,000 / mHz milliseconds, in whole ones: 60000 gives 16.67 and so 17, 144000
// gives 6.94 and so 7. With both outputs 17 is expected, so the first counts and not the fastest.
// Without a mode or an output the pace falls back to 16.
INSTANTIATE_TEST_SUITE_P(Outputs, WaylandSaverDisplayPace,
                         ::testing::Values(PaceCase{"At60Hz", {60000}, 17}, PaceCase{"At144Hz", {144000}, 7},
                                           PaceCase{"TheFirstOutputs", {60000, 144000}, 17},
                                           PaceCase{"NoModeTold", {0}, 16}, PaceCase{"NoOutput", {}, 16}),
                         [](const ::testing::TestParamInfo<PaceCase>& info) { return info.param.name; });

TEST(WaylandSaverDisplay, AScaledOutputGetsBuffersOfItsOwnPixels)
{
    FakeCompositor compositor;
    compositor.add_output("A", {.width = 64, .height = 48, .scale = 2});
    Saver saver(compositor);
    ASSERT_TRUE(saver.connected());
    saver.show();
    // Has to come before windows(), whose settling carries the frame to the compositor's record.
    saver.display->send_frames();
    const Surfaces windows = saver.windows();
    ASSERT_EQ(windows.size(), 1u);
    ASSERT_FALSE(windows[0].commits.empty());
    // At scale 2 the window's logical size is 32x24, so a buffer of that size would hold 768
    // pixels instead of these 3072.
    EXPECT_EQ(windows[0].commits.back().pixels.size(), 64u * 48u);
}

TEST(WaylandSaverDisplay, AnOutputThatChangesItsModeOrScaleResizesItsWorldInTwipsOfTheSameLength)
{
    FakeCompositor compositor;
    const FakeCompositor::OutputMode before{.width = 64, .height = 48};
    compositor.add_output("A", before);
    Saver saver(compositor);
    ASSERT_TRUE(saver.connected());
    saver.show();
    // The reference is kept across both changes of the output, so the test relies on the world
    // being resized in place.
    const World& world = *saver.session->worlds().at(0);
    // Creatures run from 0 to cur_n inclusive. Only the far edges are checked, as those are what a
    // smaller world moves.
    const auto heads_within = [&](double width, double height) {
        for (int c = 0; c <= world.cur_n; ++c)
            if (world.body_x[c][0] >= width || world.body_y[c][0] >= height)
                return false;
        return true;
    };
    const auto last_buffer_pixels = [&] {
        saver.display->send_frames();
        return saver.windows().at(0).commits.back().pixels.size();
    };
    EXPECT_EQ(last_buffer_pixels(), 64u * 48u);
    // Without a head beyond 480x360 twips at the start, the check after the first change would
    // pass even if nothing were moved.
    ASSERT_FALSE(heads_within(32 * 15.0, 24 * 15.0)) << "a creature beyond the half size to bring back";

    // As many pixels at twice the scale: half as many twips.
    compositor.change_output("A", {.width = 64, .height = 48, .scale = 2});
    EXPECT_EQ(last_buffer_pixels(), 64u * 48u);
    EXPECT_TRUE(heads_within(32 * 15.0, 24 * 15.0));

    // The logical size is now 16x12, at 15 twips a pixel 240x180, down from 480x360; the buffer
    // shrinks along with it this time.
    compositor.change_output("A", {.width = 32, .height = 24, .scale = 2});
    EXPECT_EQ(last_buffer_pixels(), 32u * 24u);
    EXPECT_TRUE(heads_within(16 * 15.0, 12 * 15.0));
}

TEST(WaylandSaverDisplay, AFrameWaitingForABufferGoesOutWhenTheReleaseArrivesOnTheDescriptor)
{
    FakeCompositor compositor;
    compositor.add_output("A");
    Saver saver(compositor);
    ASSERT_TRUE(saver.connected());
    saver.show();
    saver.session->start_timer(0);
    // Returns nothing because a fatal GoogleTest assertion needs a void function; a failure leaves
    // only this lambda, not the test.
    const auto tick_and_send = [&](std::int64_t now_ms) {
        ASSERT_GT(saver.session->woke_at(now_ms), 0);
        saver.display->send_frames();
    };
    const auto commits = [&] { return saver.windows().at(0).commits; };
    tick_and_send(100);
    tick_and_send(200);
    const std::vector<FakeCompositor::Commit> held = commits();
    // Commits without a buffer are not counted, since they hold nothing the compositor could give
    // back.
    ASSERT_EQ(std::ranges::count_if(held, [](const auto& commit) { return commit.buffer != 0; }), 2)
        << "the compositor holds both buffers";
    tick_and_send(300);
    EXPECT_EQ(commits().size(), held.size()) << "no buffer to draw in";

    // Only one of the two buffers is given back, so the waiting frame can go out only in that one,
    // and only once.
    compositor.release(held.back());
    // The program's loop: only the descriptor wakes it, no timer of the display's own.
    std::size_t sent = held.size();
    for (int turn = 0; turn < 100 && sent == held.size(); ++turn) {
        saver.display->before_wait();
        pollfd wait{saver.display->fd(), POLLIN, 0};
        const bool readable = poll(&wait, 1, 100) > 0;
        saver.display->after_wait(readable);
        // Reads the compositor's record directly, because windows() would settle and so deliver
        // the release itself, without the descriptor. The loop gives up after 100 turns of at most
        // 100 ms each.
        sent = compositor.surfaces().back().commits.size();
    }
    const std::vector<FakeCompositor::Commit> after = commits();
    ASSERT_EQ(after.size(), held.size() + 1);
    EXPECT_EQ(after.back().buffer, held.back().buffer);
}

TEST(WaylandSaverDisplay, OpensOnTheCompositorLibwaylandFindsOrSaysWhyNot)
{
    {
        FakeCompositor compositor;
        compositor.add_output("A");
        compositor.offer_connection();
        std::string error;
        const auto display = open_wayland_saver_display(error);
        ASSERT_TRUE(display);
        EXPECT_EQ(error, "");
        EXPECT_GE(display->fd(), 0);
    }
    // libwayland prefers this variable to WAYLAND_DISPLAY, so it must be gone for the path below
    // to be tried. An absolute path is used as it stands, without XDG_RUNTIME_DIR.
    unsetenv("WAYLAND_SOCKET");
    setenv("WAYLAND_DISPLAY", "/nonexistent/wayland-9", 1);
    std::string error;
    EXPECT_FALSE(open_wayland_saver_display(error));
    EXPECT_TRUE(error.starts_with("cannot open Wayland display \"/nonexistent/wayland-9\": ")) << error;
}

}  // namespace
}  // namespace tavscr
