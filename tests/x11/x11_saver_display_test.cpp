// The X11 saver display feeding a real session on a real X server: a window per monitor, the input
// and the lost windows that end the session, monitors that come and go, grabs, the pointer, pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>
#include <xcb/xcb.h>

#include "backend/x11/x11_saver_display.h"
#include "backend/x11/xcb_reply.h"
#include "core/saver_rules/pointer_count.h"
#include "core/saver_rules/twips_pixels.h"
#include "core/session/saver_session.h"
#include "core/sim/animation_tick.h"
#include "core/sim/creatures.h"
#include "session/saver_display_loop.h"
#include "sim/full_load_screen.h"
#include "sim/recording_surface.h"
#include "xcb_wait.h"

namespace tavscr {
namespace {

constexpr const char* title = "タボリンスクリーンセーバー";
// Picture sizes and pixel indices are worked out from this, so the pixel tests need a server of
// exactly this size.
constexpr PixelSize screen_size{320, 240};  // with_xvfb.sh's
// The halves tile the screen: columns 0 to 159 here, 160 to 319 in the other.
constexpr PixelRect left_half{0, 0, 160, 240};
constexpr PixelRect right_half{160, 0, 160, 240};

// Returns when the command has ended. A failed ASSERT leaves only this function: the test is
// marked as failed but goes on with its next line.
void run(const std::string& command)
{
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// RandR's monitors for one test, as xrandr --setmonitor makes them; the server's own one after it.
class Monitors {
public:
    // The first monitor takes over the output called "screen", which removes the server's own
    // monitor for it; the others have no output. Two entries therefore give exactly two monitors.
    explicit Monitors(const std::vector<std::pair<std::string, PixelRect>>& monitors)
    {
        bool first = true;
        for (const auto& [name, at] : monitors) {
            set(name, at, first ? "screen" : "none");
            names.push_back(name);
            first = false;
        }
    }
    // The exit status is ignored because a test may have deleted a monitor already, or added the
    // same name again so that it stands in the list twice.
    ~Monitors()
    {
        for (const std::string& name : names)
            std::system(("xrandr --delmonitor " + name + " >/dev/null").c_str());
    }

    static void set(const std::string& name, const PixelRect& at, const std::string& output)
    {
        // The geometry is width/mm x height/mm + x + y, so the left half becomes
        // 160/50x240/50+0+0. The 50 mm are nominal: the tests expect 15 twips a pixel whatever the
        // monitor's shape.
        run("xrandr --setmonitor " + name + " " + std::to_string(at.width) + "/50x" + std::to_string(at.height) +
            "/50+" + std::to_string(at.x) + "+" + std::to_string(at.y) + " " + output + " >/dev/null");
    }
    // Takes no output, so the server's own monitor stays beside it unless another monitor has
    // already taken the output.
    void add(const std::string& name, const PixelRect& at)
    {
        set(name, at, "none");
        names.push_back(name);
    }

private:
    std::vector<std::string> names;
};

// Another client of the server, which sees and handles the saver's windows as others would.
class Probe {
public:
    // A null name makes xcb connect to the server in DISPLAY. The screen is the first one of the
    // connection's setup.
    Probe() : connection(xcb_connect(nullptr, nullptr)), screen(*xcb_setup_roots_iterator(xcb_get_setup(connection)).data)
    {
    }
    ~Probe() { xcb_disconnect(connection); }

    // Declared before screen, whose initialiser needs it. screen refers into the setup data that
    // the connection owns, so it is valid only until the disconnect.
    xcb_connection_t* connection;
    const xcb_screen_t& screen;

    xcb_atom_t atom(const char* name)
    {
        // The 0 asks the server to create the atom if nobody has used the name yet, so a
        // comparison never fails just because the name is new.
        const auto reply = take_reply(xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    bool exists(xcb_window_t window)
    {
        // The server answers with an error instead of a reply once the window is gone; with no
        // place given for the error, xcb drops it and returns null.
        return take_reply(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr)) != nullptr;
    }
    bool viewable(xcb_window_t window)
    {
        const auto reply = take_reply(xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, window), nullptr));
        // Viewable is more than mapped: every ancestor has to be mapped too.
        return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    }
    PixelRect geometry(xcb_window_t window)
    {
        // The geometry reply's position is relative to the parent, which may be a window manager's
        // frame, so only the size is taken from it. The position comes from translating the
        // window's origin to the root.
        const auto size = take_reply(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
        const auto at = take_reply(xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, window, screen.root, 0, 0), nullptr));
        // A window that vanished between the two requests gives an empty rectangle, which equals
        // none that the tests expect.
        if (!size || !at)
            return {};
        return {at->dst_x, at->dst_y, size->width, size->height};
    }
    std::string text(xcb_window_t window, xcb_atom_t property)
    {
        // The length is in units of four bytes, so at most 4096 bytes are read. A property that is
        // not set yields an empty string.
        const auto reply = take_reply(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr));
        if (!reply)
            return {};
        // Built with its length, since a value such as WM_CLASS has zero bytes inside it.
        return {static_cast<const char*>(xcb_get_property_value(reply.get())),
                static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
    }
    std::vector<xcb_atom_t> atoms(xcb_window_t window, const char* property)
    {
        const std::string value = text(window, atom(property));
        // xcb hands over a property of format 32 as four-byte values, so 8 bytes are two atoms.
        // They are copied because the string's bytes need not be aligned for atoms.
        std::vector<xcb_atom_t> all(value.size() / sizeof(xcb_atom_t));
        std::memcpy(all.data(), value.data(), all.size() * sizeof(xcb_atom_t));
        return all;
    }
    // A 24-bit TrueColor screen, as the test's server has it, keeps 0xRRGGBB in 32 bits a pixel.
    std::vector<std::uint32_t> pixels(xcb_window_t window, PixelSize size)
    {
        // The server refuses this request for a window that is not viewable, and the result is
        // then empty.
        const auto reply = take_reply(xcb_get_image_reply(
            connection,
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, static_cast<std::uint16_t>(size.width),
                          static_cast<std::uint16_t>(size.height), ~0u),
            nullptr));
        std::vector<std::uint32_t> all(static_cast<std::size_t>(size.width * size.height));
        // Four bytes a pixel are required: 320 x 240 has to give 307200. A server with another
        // layout yields an empty result rather than misread colours.
        if (!reply || xcb_get_image_data_length(reply.get()) != static_cast<int>(all.size() * 4))
            return {};
        std::memcpy(all.data(), xcb_get_image_data(reply.get()), all.size() * 4);
        // The top byte carries no colour at depth 24, so it must not take part in comparisons.
        for (std::uint32_t& pixel : all)
            pixel &= 0xFFFFFF;
        return all;
    }
    bool grab_keyboard()
    {
        // Success means that the probe now holds the keyboard itself, so the caller has to give it
        // back. While another client has it grabbed, the status is not success.
        const auto reply = take_reply(xcb_grab_keyboard_reply(
            connection,
            xcb_grab_keyboard(connection, 1, screen.root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
            nullptr));
        return reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    }
    void ungrab_keyboard()
    {
        xcb_ungrab_keyboard(connection, XCB_CURRENT_TIME);
        // xcb only queues the request above. It has to reach the server before this returns, or
        // the saver, on its own connection, would still find the keyboard taken.
        sync_with_server(connection);
    }
};

// The test's X server, or the test fails with the reason.
std::unique_ptr<X11SaverDisplay> opened_display()
{
    // Throws instead of asserting: an ASSERT cannot leave a function that returns a value, and
    // this one runs inside a member initialiser. GoogleTest reports the exception as the test's
    // failure.
    std::string error;
    auto display = open_x11_saver_display(error);
    if (!display)
        throw std::runtime_error(error);
    return display;
}

// The saver as the program runs it: its display, a session on it, and the loop between them.
struct Saver {
    // The random numbers start from the same seed that replay uses, which is what makes a run
    // comparable with its replay.
    explicit Saver(Settings settings = {})
        : random(testing::seeded_random()),
          display(opened_display()),
          session(settings, random, display->frame_ms(), &display->cursor()),
          loop(*display, session)
    {
    }

    // Start-up's steps, up to every window on the screen.
    void start(Probe& probe)
    {
        // The windows come first because each brings its world into the session, and the creatures
        // can only be placed in worlds that exist. Showing comes last, when there is something to
        // show.
        display->create_windows(session);
        session.reset_cur_n();
        session.init_creatures();
        session.start_timer(steady_ms());
        display->show();
        // The loop goes on handling the display's events while it waits. If the windows do not
        // appear, the ASSERT ends start() alone, not the test that called it.
        ASSERT_TRUE(loop.run_until([&] {
            for (const X11SaverWindow* window : display->windows())
                if (!probe.viewable(window->window()))
                    return false;
            return true;
        }));
    }
    // at() throws for a window that is not there, so a missing monitor fails the test instead of
    // reading past the end.
    xcb_window_t window(std::size_t i) const { return display->windows().at(i)->window(); }

    // The order matters: the session is built with the random source and the display's cursor, the
    // loop with the display and the session. Destruction runs the other way, so the loop and the
    // session are gone before the display closes.
    ClockMixedRandom random;
    std::unique_ptr<X11SaverDisplay> display;
    SaverSession session;
    SaverDisplayLoop loop;
};

class X11SaverDisplayTest : public ::testing::Test {
protected:
    // Puts the pointer at a known place inside the left half, so that a later move to the right
    // half is a real movement.
    void SetUp() override
    {
        ASSERT_EQ(xcb_connection_has_error(probe.connection), 0) << "needs an X server in DISPLAY";
        run("xdotool mousemove 40 40");
    }

    Probe probe;
};

TEST_F(X11SaverDisplayTest, OneHiddenFullScreenWindowPerMonitorUntilItShows)
{
    // Set up before the saver, so that it finds these monitors at its start, and destroyed after
    // it, so that their removal is not seen as a change while it runs.
    const Monitors monitors({{"L", left_half}, {"R", right_half}});
    Saver saver;
    saver.display->create_windows(saver.session);

    ASSERT_EQ(saver.display->windows().size(), 2u);
    EXPECT_EQ(saver.session.worlds().size(), 2u);
    const xcb_atom_t delete_window = probe.atom("WM_DELETE_WINDOW");
    for (std::size_t i = 0; i < 2; ++i) {
        const xcb_window_t window = saver.window(i);
        EXPECT_EQ(probe.geometry(window), i == 0 ? left_half : right_half) << i;
        EXPECT_FALSE(probe.viewable(window)) << i;
        EXPECT_EQ(probe.text(window, XCB_ATOM_WM_NAME), title) << "what users and tests find it by";
        EXPECT_EQ(probe.text(window, probe.atom("_NET_WM_NAME")), title);
        // The explicit length of 14 (6 + 1 + 6 + 1) keeps both zero bytes; without it the string
        // would end after the first name.
        EXPECT_EQ(probe.text(window, XCB_ATOM_WM_CLASS), std::string("tavscr\0Tavscr\0", 14)) << "instance and class";
        EXPECT_EQ(probe.atoms(window, "WM_PROTOCOLS"), std::vector{delete_window}) << "closed, not killed";
        // The vectors are compared in order, so the display has to write full screen before above.
        EXPECT_EQ(probe.atoms(window, "_NET_WM_STATE"),
                  (std::vector{probe.atom("_NET_WM_STATE_FULLSCREEN"), probe.atom("_NET_WM_STATE_ABOVE")}));
        // A twip is 1/1440 inch, and 1440 / 96 is 15. The 160 pixels are therefore 2400 twips.
        EXPECT_EQ(saver.display->windows()[i]->surface().inner_width(), 160 * 15.0) << "15 twips a pixel at 96 dpi";
    }

    saver.session.reset_cur_n();
    saver.session.init_creatures();
    saver.display->show();
    // The timer was never started here, so the windows have to appear without a tick. Their
    // appearing must not count as input or as a loss either.
    EXPECT_TRUE(saver.loop.run_until([&] { return probe.viewable(saver.window(0)) && probe.viewable(saver.window(1)); }));
    EXPECT_FALSE(saver.session.ended());
}

// Each row gets a saver of its own, because a session that has ended cannot show whether the next
// input would end it.
TEST_F(X11SaverDisplayTest, InputEndsTheSaverOnce)
{
    const struct {
        const char* input;
        bool ends;
    } cases[] = {
        {"key a", true},
        {"key shift", true},
        {"click 1", true},
        {"click 3", true},
        {"click 4", true},  // the wheel, up, down, left and right
        {"click 5", true},
        {"click 6", true},
        {"click 7", true},
        {"mousedown 1", false},  // a button held is no click
        {"mousemove 200 100", false},  // the first position is only remembered
        {"mousemove 200 100 mousemove 210 100", true},  // from one monitor onto the other
    };
    const Monitors monitors({{"L", left_half}, {"R", right_half}});
    for (const auto& c : cases) {
        Saver saver;
            saver.start(probe);
        run(std::string("xdotool ") + c.input);
        if (c.ends)
            EXPECT_TRUE(saver.loop.run_until([&] { return saver.session.ended(); })) << c.input;
        else
            saver.loop.run_for(300);
        EXPECT_EQ(saver.session.ended(), c.ends) << c.input;
        if (c.ends) {
            // A key after the end has to report false, so whoever acts on that result does so
            // once.
            EXPECT_FALSE(saver.session.key()) << c.input << ": ends once";
        }
        // Releases the button that the mousedown row leaves held and puts the pointer back, so
        // that each row starts from the same state. It comes after the checks, where this saver's
        // reaction no longer matters.
        run("xdotool mouseup 1 mousemove 40 40");
    }
}

// The button goes down over the left window and up at 250,100. That point is inside the right
// monitor's window in the first case and outside every monitor in the second, where the left one
// stops at column 159.
TEST_F(X11SaverDisplayTest, AReleaseCountsOverAnySaverWindowButNotAwayFromThemAll)
{
    const struct {
        const char* what;
        std::vector<std::pair<std::string, PixelRect>> monitors;
        bool ends;
    } cases[] = {
        {"over the other monitor's window", {{"L", left_half}, {"R", right_half}}, true},
        {"where no monitor is", {{"L", left_half}}, false},
    };
    for (const auto& c : cases) {
        const Monitors monitors(c.monitors);
        Saver saver;
            saver.start(probe);
        run("xdotool mousedown 1");
        // Lets the press be handled while the pointer is still over the first window.
        saver.loop.run_for(100);
        run("xdotool mousemove 250 100 mouseup 1");  // the movement is the first: only remembered
        // The result is not checked here because in the second case the time is meant to run out;
        // the next line compares the outcome.
        saver.loop.run_until([&] { return saver.session.ended(); }, 500);
        EXPECT_EQ(saver.session.ended(), c.ends) << c.what;
        run("xdotool mousemove 40 40");
    }
}

TEST_F(X11SaverDisplayTest, AWindowLostToAnotherClientEndsTheSaver)
{
    // The lambdas below capture nothing, which is what lets them be stored as plain function
    // pointers. Each gets the probe and the window to take away.
    const struct {
        const char* how;
        void (*lose)(Probe&, xcb_window_t);
    } cases[] = {
        {"closed by the window manager",
         [](Probe& probe, xcb_window_t window) {
             // The form in which a window manager asks for closing: a client message of type
             // WM_PROTOCOLS and format 32 with WM_DELETE_WINDOW as its first value.
             xcb_client_message_event_t message{};
             message.response_type = XCB_CLIENT_MESSAGE;
             message.format = 32;
             message.window = window;
             message.type = probe.atom("WM_PROTOCOLS");
             message.data.data32[0] = probe.atom("WM_DELETE_WINDOW");
             // With an empty event mask the server delivers the message to the client that created
             // the window, which is the saver.
             xcb_send_event(probe.connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                            reinterpret_cast<const char*>(&message));
         }},
        {"destroyed", [](Probe& probe, xcb_window_t window) { xcb_destroy_window(probe.connection, window); }},
        {"unmapped", [](Probe& probe, xcb_window_t window) { xcb_unmap_window(probe.connection, window); }},
        {"minimised and left mapped",
         [](Probe& probe, xcb_window_t window) {
             // Replaces the whole state list, so full screen and above go and hidden alone
             // remains. The window stays mapped, so this property change is the only sign of the
             // loss.
             const xcb_atom_t hidden = probe.atom("_NET_WM_STATE_HIDDEN");
             xcb_change_property(probe.connection, XCB_PROP_MODE_REPLACE, window, probe.atom("_NET_WM_STATE"),
                                 XCB_ATOM_ATOM, 32, 1, &hidden);
         }},
    };
    const Monitors monitors({{"L", left_half}, {"R", right_half}});
    for (const auto& c : cases) {
        Saver saver;
            saver.start(probe);
        // Gives the events of the saver's own start time to arrive, so that the next check proves
        // they are not taken for a loss.
        saver.loop.run_for(100);
        EXPECT_FALSE(saver.session.ended()) << c.how << ": the saver's own unmaps and properties count for nothing";
        // The second window alone is lost; the first still stands, and the session must end all
        // the same.
        c.lose(probe, saver.window(1));
        sync_with_server(probe.connection);
        EXPECT_TRUE(saver.loop.run_until([&] { return saver.session.ended(); })) << c.how;
    }
}

TEST_F(X11SaverDisplayTest, AWindowDestroyedBeforeItShowsEndsTheSaverAndNothingShows)
{
    Saver saver;
    saver.display->create_windows(saver.session);
    // The window was never mapped, so no unmapping announces the loss: the destruction itself has
    // to be noticed.
    xcb_destroy_window(probe.connection, saver.window(0));
    sync_with_server(probe.connection);
    EXPECT_TRUE(saver.loop.run_until([&] { return saver.session.ended(); }));
    // Made after the session's end and before show(), which must not create windows for them. The
    // count stays at the one window of the start.
    const Monitors two({{"L", left_half}, {"R", right_half}});
    saver.display->show();
    saver.loop.run_for(100);
    EXPECT_EQ(saver.display->windows().size(), 1u) << "no window for a monitor that came while it was hidden";
}

TEST_F(X11SaverDisplayTest, MonitorsThatComeGoOrChangeWhileItRunsGetLoseOrResizeTheirWindow)
{
    Monitors monitors({{"L", left_half}, {"R", right_half}});
    Saver saver;
    saver.start(probe);
    // A value that differs from the starting 1, so that a world carried on can be told from a new
    // one further down.
    for (World* world : saver.session.worlds())
        world->cur_n = 7;
    // Kept now, because the list no longer holds this window once its monitor is gone.
    const xcb_window_t right = saver.window(1);

    run("xrandr --delmonitor R");
    ASSERT_TRUE(saver.loop.run_until([&] { return saver.display->windows().size() == 1; }));
    EXPECT_EQ(saver.session.worlds().size(), 1u);
    sync_with_server(probe.connection);
    EXPECT_FALSE(probe.exists(right)) << "the window went with its monitor";

    monitors.add("R", right_half);
    ASSERT_TRUE(saver.loop.run_until([&] { return saver.display->windows().size() == 2; }));
    EXPECT_TRUE(saver.loop.run_until([&] { return probe.viewable(saver.window(1)); })) << "shown at once";
    EXPECT_EQ(probe.geometry(saver.window(1)), right_half);
    ASSERT_EQ(saver.session.worlds().size(), 2u);
    EXPECT_EQ(saver.session.worlds()[1]->cur_n, 1) << "a new monitor's world starts as the first ones did";
    EXPECT_EQ(saver.session.worlds()[0]->cur_n, 7) << "the others go on";

    // RandR replaces no monitor of the same name: one gone and back before the saver looks is one changed.
    constexpr PixelRect narrower{0, 0, 100, 200};
    const xcb_window_t left = saver.window(0);
    World& world = *saver.session.worlds()[0];
    // With cur_n at 7 this gives 2000 to 2280 twips, or columns 133 to 152 at 15 twips a pixel.
    // They are inside the old width of 2400 twips and outside the new one of 1500, so each has to
    // be moved.
    for (int c = 0; c <= world.cur_n; ++c)
        world.body_x[c][0] = 2000 + 40 * c;  // beyond 100 pixels, inside 160
    // One xrandr call does both steps, so that the saver has as little chance as possible to look
    // in between.
    run("xrandr --delmonitor L --setmonitor L 100/50x200/50+0+0 screen >/dev/null");
    EXPECT_TRUE(saver.loop.run_until([&] { return probe.geometry(left) == narrower; }));
    EXPECT_EQ(saver.window(0), left) << "the same window";
    EXPECT_EQ(saver.display->windows()[0]->surface().inner_width(), 100 * 15.0);
    for (int c = 0; c <= world.cur_n; ++c)
        EXPECT_LE(world.body_x[c][0], 100 * 15) << "creature " << c << " back inside";

    // Another client's resize is the window's new size too.
    const std::uint32_t smaller[] = {50, 60};
    // The server reads the values in the order of the mask's bits, so the width must stand before
    // the height.
    xcb_configure_window(probe.connection, left, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, smaller);
    sync_with_server(probe.connection);
    EXPECT_TRUE(saver.loop.run_until([&] { return saver.display->windows()[0]->surface().inner_width() == 50 * 15.0; }));
    EXPECT_EQ(saver.display->windows()[0]->surface().inner_height(), 60 * 15.0);
    EXPECT_FALSE(saver.session.ended());
}

// The server's own monitor goes with its output turned off; xrandr then fails to shrink the screen,
// which is of no matter here.
struct OutputTurnedOff {
    // The failing exit status is ignored, so this does not go through run(), which would fail the
    // test.
    OutputTurnedOff() { std::system("xrandr --output screen --off 2>/dev/null"); }
    // Turns the output on again at the end of the scope, also when a failed ASSERT leaves it
    // early; the other tests need that monitor.
    ~OutputTurnedOff() { std::system("xrandr --output screen --auto 2>/dev/null"); }
};

TEST_F(X11SaverDisplayTest, WithNoMonitorAtAllTheWindowsWaitForTheNext)
{
    // Starts empty so that L comes in through add() without an output. Passed to the constructor,
    // it would take the output and the server's own monitor would be gone.
    Monitors monitors({});
    monitors.add("L", left_half);
    Saver saver;
    saver.start(probe);
    ASSERT_EQ(saver.display->windows().size(), 2u) << "L's and the server's own";
    const xcb_window_t left = saver.window(0);
    {
        const OutputTurnedOff off;
        ASSERT_TRUE(saver.loop.run_until([&] { return saver.display->windows().size() == 1; }));
        // L was the last monitor left, so from here until the output returns there is none.
        run("xrandr --delmonitor L >/dev/null");
        // Time for the saver to notice the change; otherwise the checks below would pass before it
        // had looked.
        saver.loop.run_for(200);
        ASSERT_EQ(saver.display->windows().size(), 1u);
        EXPECT_EQ(saver.window(0), left) << "the last window stays while no monitor is there";
        EXPECT_TRUE(probe.viewable(left));
        EXPECT_EQ(saver.session.worlds().size(), 1u);
    }
    // The output is on again here. The new monitor does not take over the waiting window: it gets
    // one that covers all of 320 x 240, and the old one is destroyed.
    EXPECT_TRUE(saver.loop.run_until([&] { return !probe.exists(left); })) << "the next monitor has a window of its own";
    ASSERT_EQ(saver.display->windows().size(), 1u);
    EXPECT_EQ(probe.geometry(saver.window(0)), (PixelRect{0, 0, screen_size.width, screen_size.height}));
    EXPECT_FALSE(saver.session.ended());
}

TEST_F(X11SaverDisplayTest, GrabsAreTriedAgainWhileAnotherClientHoldsTheKeyboardAndGivenBack)
{
    // Taken before the saver exists, so that its first attempt at the keyboard is bound to fail.
    ASSERT_TRUE(probe.grab_keyboard());
    Saver saver;
    saver.start(probe);
    saver.loop.run_for(150);
    // The two grabs are independent: failing to get the keyboard must not cost the saver the
    // pointer.
    EXPECT_TRUE(saver.display->input_grab().holds_pointer());
    EXPECT_FALSE(saver.display->input_grab().holds_keyboard());

    probe.ungrab_keyboard();
    EXPECT_TRUE(saver.loop.run_until([&] { return saver.display->input_grab().holds_keyboard(); }, 1500));
    EXPECT_FALSE(probe.grab_keyboard()) << "the saver holds it";
    saver.display->release_input();
    // The condition grabs the keyboard itself, so when it succeeds the probe is the holder and has
    // to release it below.
    EXPECT_TRUE(saver.loop.run_until([&] { return probe.grab_keyboard(); }, 1000)) << "given back";
    probe.ungrab_keyboard();
}

// The pointer's image as the server shows it, through the helper of the end-to-end tests.
int visible_pointer_pixels()
{
    FILE* helper = popen(CURSOR_PIXELS, "r");
    // Stays -1 if the helper cannot run or prints no number, so that a broken helper passes
    // neither for a hidden pointer nor for a visible one.
    int pixels = -1;
    if (helper && std::fscanf(helper, "%d", &pixels) != 1)
        pixels = -1;
    if (helper)
        pclose(helper);
    return pixels;
}

TEST_F(X11SaverDisplayTest, ThePointerIsInvisibleOverTheWindowsWhileTheCountIsBelowZero)
{
    const Monitors monitors({{"L", left_half}, {"R", right_half}});
    ASSERT_GT(visible_pointer_pixels(), 0) << "over the bare screen";
    Saver saver;
    hide_pointer(saver.display->cursor());  // before the windows, as start-up does
    saver.start(probe);
    // One point over each window, as the pointer has to be hidden on both monitors.
    for (const char* at : {"40 40", "250 100"}) {
        run(std::string("xdotool mousemove ") + at);
        EXPECT_TRUE(saver.loop.run_until([] { return visible_pointer_pixels() == 0; })) << at;
    }
    run("xdotool key a");
    ASSERT_TRUE(saver.loop.run_until([&] { return saver.session.ended(); }));
    EXPECT_TRUE(saver.loop.run_until([] { return visible_pointer_pixels() > 0; })) << "the end gives it back";
}

TEST_F(X11SaverDisplayTest, MovementsAreInTwipsAtTheResolutionOfXftDpi)
{
    const std::string resources = "Xft.antialias:\t1\nXft.dpi:\t192\n";
    // Toolkits find the X resources in this root window property, stored as text in 8-bit units.
    xcb_change_property(probe.connection, XCB_PROP_MODE_REPLACE, probe.screen.root, XCB_ATOM_RESOURCE_MANAGER,
                        XCB_ATOM_STRING, 8, static_cast<std::uint32_t>(resources.size()), resources.data());
    // The saver reads over a connection of its own, so the property has to be at the server before
    // it opens.
    sync_with_server(probe.connection);
    Saver saver;
    // Removed at once, before any check can leave the test, because the property would otherwise
    // change the resolution for the tests that follow. The value checked next was therefore read
    // on opening.
    xcb_delete_property(probe.connection, probe.screen.root, XCB_ATOM_RESOURCE_MANAGER);
    sync_with_server(probe.connection);
    EXPECT_EQ(saver.display->twips_per_pixel(), 7.5);
    saver.start(probe);
    // 1440 / 192 is 7.5 twips a pixel, so 320 pixels are 2400 twips.
    EXPECT_EQ(saver.display->windows()[0]->surface().inner_width(), screen_size.width * 7.5);
    EXPECT_EQ(Saver().display->twips_per_pixel(), 15) << "96 dpi without it";
}

TEST_F(X11SaverDisplayTest, AnUncoveredAreaShowsTheBackgroundAgain)
{
    Settings still;
    // Without ticks no drawing can paint over the cover's area by chance; only the repair of the
    // uncovered part can turn it green.
    still.timer_int = 0;
    // 256 counts as a full channel, so the background is expected as 0x00FF00.
    still.back_color_g = 256;
    Saver saver(still);
    saver.start(probe);
    const xcb_window_t window = saver.window(0);
    const auto all_green = [&] {
        sync_with_server(probe.connection);
        for (std::uint32_t pixel : probe.pixels(window, screen_size))
            if (pixel != 0x00FF00)
                return false;
        return true;
    };
    ASSERT_TRUE(saver.loop.run_until(all_green));

    const xcb_window_t cover = xcb_generate_id(probe.connection);
    // In the order of the mask's bits: white background, override redirect, event mask. Override
    // redirect keeps a window manager from placing or framing the cover.
    const std::uint32_t values[] = {probe.screen.white_pixel, 1, XCB_EVENT_MASK_EXPOSURE};
    xcb_create_window(probe.connection, XCB_COPY_FROM_PARENT, cover, probe.screen.root, 50, 50, 100, 80, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, probe.screen.root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    xcb_map_window(probe.connection, cover);
    xcb_flush(probe.connection);
    // The cover has to be on the screen before it is destroyed, or the saver's window might never
    // have lost any pixels.
    wait_for_expose(probe.connection);
    // Still queued at this point; the sync at the start of all_green sends it.
    xcb_destroy_window(probe.connection, cover);
    EXPECT_TRUE(saver.loop.run_until(all_green)) << "the cover's white stayed";
}

TEST(OpenX11SaverDisplay, SaysInOneLineWhyThereIsNone)
{
    // Must name the server without a screen number, since ".7" is appended below to ask for one
    // that does not exist.
    const std::string here = std::getenv("DISPLAY");
    // Two reasons that must be told apart: no server answers at all, or the server answers but
    // lacks the screen asked for.
    const struct {
        std::string name;
        std::string error;
    } cases[] = {
        {":4711", "cannot open display :4711"},
        {here + ".7", "cannot open display " + here + ".7 (it has no screen 7)"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(open_x11_saver_display(error, c.name.c_str()), nullptr) << c.name;
        EXPECT_EQ(error, c.error);
    }
}

// 0xRRGGBB, as a 24-bit TrueColor screen keeps a pixel.
std::uint32_t to_rgb(Color color)
{
    // The channels (1, 2, 3) become 0x010203. Reading them through the accessors keeps this free
    // of Color's own layout.
    return static_cast<std::uint32_t>(red_of(color) << 16 | green_of(color) << 8 | blue_of(color));
}

// The same start and ticks replayed on a recording surface of the window's size, each point drawn in
// order by the rule from twips to pixels.
std::vector<std::uint32_t> replay(const Settings& settings, std::uint64_t ticks, const Surface& window,
                                  double twips_per_pixel, PixelSize size)
{
    // The starting values and the order of the calls have to be those of the session: one more
    // random number drawn anywhere would shift everything after it.
    World world;
    world.cur_n = 1;
    ClockMixedRandom random = testing::seeded_random();
    test::RecordingSurface recording(window.inner_width(), window.inner_height());
    init_creatures(world, settings, recording, random);
    for (std::uint64_t i = 0; i < ticks; ++i)
        animation_tick(world, settings, recording, random);
    // The picture starts as the last background that was set, since the points are laid over it.
    std::vector<std::uint32_t> picture(static_cast<std::size_t>(size.width * size.height),
                                       to_rgb(recording.backgrounds.back()));
    // A later point overwrites an earlier one on the same pixel, so the order decides the result.
    // Points outside the window give no pixel and are skipped.
    for (const test::Point& point : recording.points)
        if (const auto pixel = point_pixel(point.x, point.y, twips_per_pixel, size.width, size.height))
            picture[static_cast<std::size_t>(pixel->row * size.width + pixel->column)] = to_rgb(point.color);
    return picture;
}

// The parameter is the color_flg handed to full_load.
class X11SaverScreenTest : public ::testing::TestWithParam<std::int16_t> {};

TEST_P(X11SaverScreenTest, EveryPixelIsWhatTheTicksDrewInOrder)
{
    Probe probe;
    const Settings settings = testing::full_load(GetParam());
    Saver saver(settings);
    saver.start(probe);
    // The loop may run past 1500 before the condition is looked at again, so the replay takes the
    // real count from loop.ticks.
    ASSERT_TRUE(saver.loop.run_until([&] { return saver.loop.ticks >= 1500; }, 60000));
    // No more ticks; the server has handled everything drawn well before the picture is read.
    saver.session.settings().timer_int = 0;
    // Starting the timer anew with an interval of 0 is what stops the ticks. Without it the window
    // would move on while the picture is read.
    saver.session.start_timer(steady_ms());
    saver.loop.run_for(100);

    const X11SaverWindow& window = *saver.display->windows()[0];
    const std::vector<std::uint32_t> seen = probe.pixels(window.window(), screen_size);
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(screen_size.width * screen_size.height)) << "a 24-bit screen";
    const std::vector<std::uint32_t> expected =
        replay(settings, saver.loop.ticks, window.surface(), saver.display->twips_per_pixel(), screen_size);
    // The top left pixel is taken for the background.
    const std::uint32_t background = expected.front();
    // Guards against an empty success: two plain backgrounds would match as well, so more than
    // 2000 pixels have to show something else.
    ASSERT_GT(std::ranges::count_if(expected, [&](std::uint32_t pixel) { return pixel != background; }), 2000)
        << "creatures to compare";
    int differences = 0;
    std::string first;
    // Every difference is counted but only the first five are listed. With 320 columns, index 650
    // is reported as (10,2).
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (seen[i] != expected[i] && ++differences <= 5)
            first += " (" + std::to_string(i % 320) + "," + std::to_string(i / 320) + ")";
    EXPECT_EQ(differences, 0) << "after " << saver.loop.ticks << " ticks:" << first;
}

INSTANTIATE_TEST_SUITE_P(EachColourMode, X11SaverScreenTest, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<std::int16_t>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names.
                             return "color_flg_" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace tavscr
