// The display check before Qt starts: the platforms Qt would try, in its order, and a real test
// connection to each display, against Wayland sockets made here, X displays that are not there and
// X servers whose replies are faulty.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include <QTemporaryDir>
#include <cstring>
#include <vector>

#include "program/linux/display_check.h"
#include "startup/fake_x_server.h"

namespace tavscr {
namespace {

// A listening Unix socket, as a compositor's; closed at the end of the test.
class ListeningSocket {
public:
    explicit ListeningSocket(const std::string& path) : descriptor(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        // The address starts zeroed and at most all but one byte of the path is copied, so the
        // path always ends in a zero byte.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        // Stops at the first call that fails and leaves the flag false, which SetUp turns into a
        // failed test. Nothing here calls accept: a client's connect succeeds once it is in the
        // queue, and that is all these tests need.
        listening = descriptor >= 0 &&
                    ::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                    ::listen(descriptor, 4) == 0;
    }
    ~ListeningSocket() { ::close(descriptor); }
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;

    bool listening = false;

private:
    int descriptor;
};

class DisplayCheck : public testing::Test {
protected:
    // The members are already built when this runs. It stops the test if a folder or socket could
    // not be made, since the cases would otherwise report a display problem that comes from the
    // test's own setup.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(compositor.listening);
        ASSERT_TRUE(default_compositor.listening);
        ASSERT_TRUE(empty_runtime.isValid());
    }

    // The order of these members matters. Each is built from those above it: the path needs the
    // folder, and the sockets need the path. They are destroyed in reverse, so the sockets are
    // closed before their folder is removed.
    QTemporaryDir folder;
    const std::string runtime = folder.path().toStdString();
    ListeningSocket compositor{runtime + "/wayland-7"};
    ListeningSocket default_compositor{runtime + "/wayland-0"};
    // Holds no socket, so a Wayland name looked up here fails although the folder itself exists.
    QTemporaryDir empty_runtime;
    const std::string nothing_there = empty_runtime.path().toStdString();
    // Far above any display number a test machine uses, and no socket of that name.
    const std::string absent_x = ":65000";
};

// The problem is compared as a whole text, so a change of wording in the check has to be made here
// too.
const std::string neither =
    "tavscr: no display: neither X11 nor Wayland is available (DISPLAY and WAYLAND_DISPLAY are unset)";
const std::string absent_x_line = "tavscr: cannot open display \":65000\"";

TEST_F(DisplayCheck, FindsTheDisplayQtWouldOpenOrSaysWhyNone)
{
    struct Case {
        const char* name;
        DisplayEnvironment environment;
        std::optional<std::string> problem;
    };
    const std::string wayland_7 = "wayland-7";
    // A field that a case leaves out stands for a variable or option that was not given, and
    // nullopt means that some platform can be used. Where several platforms are tried, the text
    // names each failure in the order of the attempts: "wayland-7" first, then ":65000". An x11
    // session does not look for wayland-0 even though its socket is there, and a forced platform
    // leaves the other one out.
    const std::vector<Case> cases = {
        {"NothingSet", {}, neither},
        {"WaylandSessionWithoutItsSocket", {.xdg_session_type = "wayland", .xdg_runtime_dir = nothing_there},
         neither},
        {"WaylandSessionFindsWayland0", {.xdg_session_type = "wayland", .xdg_runtime_dir = runtime}, std::nullopt},
        {"X11SessionIgnoresWayland0", {.xdg_session_type = "x11", .xdg_runtime_dir = runtime}, neither},
        {"XDisplayNotThere", {.display = absent_x}, absent_x_line},
        {"XDisplayArgumentOverDisplay", {.display = "", .display_argument = absent_x}, absent_x_line},
        {"WaylandSocketInTheRuntimeFolder",
         {.display = absent_x, .wayland_display = wayland_7, .xdg_runtime_dir = runtime}, std::nullopt},
        {"WaylandSocketByAbsolutePath", {.wayland_display = runtime + "/" + wayland_7}, std::nullopt},
        {"WaylandSocketNotThereThenX",
         {.display = absent_x, .wayland_display = wayland_7, .xdg_runtime_dir = nothing_there},
         "tavscr: cannot open Wayland display \"wayland-7\"; cannot open display \":65000\""},
        {"WaylandWithoutRuntimeFolder", {.wayland_display = wayland_7},
         "tavscr: cannot open Wayland display \"wayland-7\" (XDG_RUNTIME_DIR is unset); "
         "no X11 display (DISPLAY is unset)"},
        {"WaylandHandedOverAsDescriptor", {.wayland_display = wayland_7, .wayland_socket = "3"}, std::nullopt},
        {"ForcedX11PassesWayland",
         {.qt_qpa_platform = "xcb", .display = absent_x, .wayland_display = wayland_7, .xdg_runtime_dir = runtime},
         absent_x_line},
        {"ForcedWaylandPassesX",
         {.qt_qpa_platform = "wayland", .display = absent_x, .wayland_display = wayland_7, .xdg_runtime_dir = runtime},
         std::nullopt},
        {"PluginOfAnotherNameIsNotChecked", {.qt_qpa_platform = "offscreen"}, std::nullopt},
        {"PluginArgumentsAndLetterCase", {.qt_qpa_platform = "XCB:nograb", .display = absent_x}, absent_x_line},
        {"EmptyPlatformVariableIsUnset", {.qt_qpa_platform = "", .display = absent_x}, absent_x_line},
        {"ListFallsBackToOffscreen", {.qt_qpa_platform = "wayland;offscreen", .xdg_runtime_dir = nothing_there},
         std::nullopt},
        {"UnknownNamesAreSkipped", {.qt_qpa_platform = ";xcb", .display = absent_x}, absent_x_line},
        {"PlatformOptionOverVariable",
         {.qt_qpa_platform = "offscreen", .platform_argument = "xcb", .display = absent_x}, absent_x_line},
        {"PlatformOptionOffscreen", {.qt_qpa_platform = "xcb", .platform_argument = "offscreen"}, std::nullopt},
        {"NameOfManyLines", {.display = ":65000\nx"}, "tavscr: cannot open display \":65000?x\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(check_display(c.environment).problem, c.problem) << c.name;
}

// The test above compares only the problem; this one checks which platform was chosen. The name
// comes back in lower case and without the plugin's arguments, so "Wayland:x" gives "wayland". In
// "wayland;offscreen" the second is named once the first has failed, and with a problem the name
// is empty.
TEST_F(DisplayCheck, NamesThePlatformThatCanOpenItsDisplay)
{
    const struct {
        const char* name;
        DisplayEnvironment environment;
        std::string platform;
    } cases[] = {
        {"WaylandSession", {.xdg_session_type = "wayland", .xdg_runtime_dir = runtime}, "wayland"},
        {"WaylandBeforeX", {.display = absent_x, .wayland_display = "wayland-7", .xdg_runtime_dir = runtime},
         "wayland"},
        {"ForcedWaylandInItsLetterCase", {.qt_qpa_platform = "Wayland:x", .xdg_runtime_dir = runtime}, "wayland"},
        {"AfterOneThatFails", {.qt_qpa_platform = "wayland;offscreen", .xdg_runtime_dir = nothing_there},
         "offscreen"},
        {"NoneWithAProblem", {.display = absent_x}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(check_display(c.environment).platform, c.platform) << c.name;
}

template <class Part>
std::string bytes_of(const Part& part)
{
    // The xcb structs have the layout of the X protocol, so their memory can be sent as it is, in
    // this machine's byte order. This works only for plain structs without pointers.
    return std::string(reinterpret_cast<const char*>(&part), sizeof part);
}

// A screen of 640x480 announcing the depths given, followed by what is given of them.
std::string screen_announcing(std::uint8_t depths, const std::string& depths_given)
{
    // The announced number of depths is independent of the bytes that follow, which lets a case
    // promise more than it sends. The root visual 0x21 is the one that depth_announcing describes,
    // so a whole screen is consistent in itself.
    xcb_screen_t screen{};
    screen.root = 0x100;
    screen.width_in_pixels = 640;
    screen.height_in_pixels = 480;
    screen.root_visual = 0x21;
    screen.root_depth = 24;
    screen.allowed_depths_len = depths;
    return bytes_of(screen) + depths_given;
}

// A depth of 24 bits announcing the visuals given, followed by one true-colour visual.
std::string depth_announcing(std::uint16_t visuals)
{
    // One visual of 24 bytes always follows, whatever number is announced. With 9 announced, a
    // reader expects 216 bytes of visuals and finds 24.
    xcb_depth_t depth{};
    depth.depth = 24;
    depth.visuals_len = visuals;
    xcb_visualtype_t visual{};
    visual.visual_id = 0x21;
    visual._class = XCB_VISUAL_CLASS_TRUE_COLOR;
    visual.bits_per_rgb_value = 8;
    visual.colormap_entries = 256;
    visual.red_mask = 0xff0000;
    visual.green_mask = 0xff00;
    visual.blue_mask = 0xff;
    return bytes_of(depth) + bytes_of(visual);
}

// A successful setup reply announcing the screens given, its length counting what follows.
std::string setup_reply(std::uint8_t roots, const std::string& screens_given)
{
    xcb_setup_t setup{};
    setup.status = 1;  // success
    setup.protocol_major_version = 11;
    setup.resource_id_mask = 0x1fffff;
    setup.maximum_request_length = 0xffff;
    setup.roots_len = roots;
    setup.min_keycode = 8;
    setup.max_keycode = 255;
    std::string reply = bytes_of(setup) + screens_given;
    // The protocol counts the length in units of four bytes, so the reply is padded up to a full
    // unit.
    reply.resize((reply.size() + 3) / 4 * 4);
    // The first 8 bytes, which hold the length itself, are not counted. One whole screen gives 40
    // bytes of setup, 40 of screen, 8 of depth and 24 of visual: 112 in all, so the length is (112
    // - 8) / 4 = 26.
    const auto length = static_cast<std::uint16_t>((reply.size() - 8) / 4);
    // Written into the finished bytes, because the size is known only after the screens have been
    // added.
    std::memcpy(reply.data() + offsetof(xcb_setup_t, length), &length, sizeof length);
    return reply;
}

TEST(DisplayCheckAgainstFaultyServers, SaysWhyQtCouldNotUseTheReply)
{
    const std::string whole_screen = screen_announcing(1, depth_announcing(1));
    std::string header_only = setup_reply(0, "").substr(0, 8);
    // The length was 8 units for the setup struct alone. With its low byte set to 0, the reply
    // says that nothing follows its 8 bytes: the length is right, but there is no setup to read.
    header_only[offsetof(xcb_setup_t, length)] = 0;
    const std::string cut_short = " (the server's setup reply is cut short)";
    // An empty reason expects the plain "cannot open display" line with nothing after it, while
    // nullopt expects success. A screen number past the announced roots gets "it has no screen",
    // but one that is announced and not sent gets the cut-short text: ".7" of one root against
    // ".1" of two.
    const struct {
        const char* name;
        std::string reply;
        std::string screen;                 // after the display's number
        std::optional<std::string> reason;  // after "cannot open display"; none when Qt can use it
    } cases[] = {
        {"Whole", setup_reply(1, whole_screen), "", std::nullopt},
        {"WholeScreenZeroNamed", setup_reply(1, whole_screen), ".0", std::nullopt},
        {"ScreenBeyondTheRoots", setup_reply(1, whole_screen), ".7", " (it has no screen 7)"},
        {"NoScreenAtAll", setup_reply(0, ""), "", " (it has no screen 0)"},
        {"ScreenMissing", setup_reply(1, ""), "", cut_short},
        {"SecondScreenMissing", setup_reply(2, whole_screen), ".1", cut_short},
        {"DepthMissing", setup_reply(1, screen_announcing(3, depth_announcing(1))), "", cut_short},
        {"VisualsMissing", setup_reply(1, screen_announcing(1, depth_announcing(9))), "", cut_short},
        {"HeaderOnly", header_only, "", ""},
        {"ClosedWithinTheHeader", "\x01\x00\x0b", "", ""},
    };
    for (const auto& c : cases) {
        // A new server for each case, as it answers a single client. Its destructor joins the
        // thread, which waits for the client to leave, so the check's result is declared after it
        // and is destroyed before it.
        const FakeXServer server(c.reply);
        // Empty when none of the hundred numbers from 64000 on could be taken.
        ASSERT_FALSE(server.display.empty()) << "no free display number";
        // The screen goes straight after the number, as in ":64000.7".
        const std::string name = server.display + c.screen;
        const CheckedDisplay check = check_display({.display = name});
        // A failed check must hand over no connection, and a good one must keep its connection
        // open.
        if (c.reason) {
            EXPECT_EQ(check.problem, "tavscr: cannot open display \"" + name + '"' + *c.reason) << c.name;
            EXPECT_EQ(check.x_connection, nullptr) << c.name;
        } else {
            EXPECT_EQ(check.problem, std::nullopt) << c.name;
            EXPECT_NE(check.x_connection, nullptr) << c.name << ": kept open for Qt";
        }
    }
}

}  // namespace
}  // namespace tavscr
