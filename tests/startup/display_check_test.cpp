// The display check before Qt starts: the platforms Qt would try, in its order, and a real test
// connection to each display, against Wayland sockets made here and X displays that are not there.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cstring>
#include <vector>

#include "startup/display_check.h"

namespace tavscr {
namespace {

// A listening Unix socket, as a compositor's; closed at the end of the test.
class ListeningSocket {
public:
    // A constructor has no way to fail an ASSERT, so the outcome is left in listening for SetUp to
    // check. The chain stops at the first call that fails.
    explicit ListeningSocket(const std::string& path) : descriptor(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The address starts out zeroed and the copy leaves out the last byte, so the path is
        // always terminated.
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        listening = descriptor >= 0 &&
                    ::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                    ::listen(descriptor, 4) == 0;
    }
    ~ListeningSocket() { ::close(descriptor); }
    // A copy would close the same descriptor a second time.
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;

    bool listening = false;

private:
    int descriptor;
};

class DisplayCheck : public testing::Test {
protected:
    // The members, sockets included, are made before this runs. A failed ASSERT here keeps the
    // test body from running against a display that was never set up.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(compositor.listening);
        ASSERT_TRUE(default_compositor.listening);
        ASSERT_TRUE(empty_runtime.isValid());
    }

    // The order of these members matters: the sockets are bound inside the folder, so it has to
    // come first. They are destroyed in reverse, so the sockets are closed before their folder is
    // removed.
    QTemporaryDir folder;
    const std::string runtime = folder.path().toStdString();
    ListeningSocket compositor{runtime + "/wayland-7"};
    // The name that a Wayland session is expected to find when WAYLAND_DISPLAY is not set.
    ListeningSocket default_compositor{runtime + "/wayland-0"};
    // A folder that exists but holds no socket, for the cases in which looking for Wayland must
    // fail.
    QTemporaryDir empty_runtime;
    const std::string nothing_there = empty_runtime.path().toStdString();
    // Far above any display number a test machine uses, and no socket of that name.
    const std::string absent_x = ":65000";
};

const std::string neither =
    "tavscr: no display: neither X11 nor Wayland is available (DISPLAY and WAYLAND_DISPLAY are unset)";
const std::string absent_x_line = "tavscr: cannot open display \":65000\"";

TEST_F(DisplayCheck, FindsTheDisplayQtWouldOpenOrSaysWhyNone)
{
    // A problem of nullopt means that a display was found or that the platform is not one to
    // check.
    struct Case {
        const char* name;
        DisplayEnvironment environment;
        std::optional<std::string> problem;
    };
    const std::string wayland_7 = "wayland-7";
    // A variable left out of a case is unset. Most cases offer one display that works and one that
    // does not, so the result shows which was tried: with xcb forced, the working wayland-7 is
    // passed over and the line about :65000 comes out; with wayland forced, the absent X display
    // does no harm. Without either variable, only the session type wayland leads to wayland-0.
    // When both were tried in vain, one line names both. A line break in a display name comes out
    // as a question mark, so the complaint stays on one line.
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
    // EXPECT rather than ASSERT, so that one wrong case does not hide those after it.
    for (const Case& c : cases)
        EXPECT_EQ(display_problem(c.environment), c.problem) << c.name;
}

TEST(DisplayEnvironmentOptions, QtsOwnOptionsWithOneDashOrTwoTheLastOneWins)
{
    // The platform is given first as xcb with one dash, then as offscreen with two, and the later
    // one must win. The program's own --max-n and /c in between must be passed over, and the last
    // -display has nothing after it, so :3 stays.
    std::vector<std::string> texts = {"tavscr", "-platform", "xcb", "--max-n", "5",  "--platform",
                                      "offscreen", "--display", ":3", "/c", "-display"};
    // These point into the strings of texts, like the argv of main, so texts must outlive them and
    // must not change while they are in use.
    std::vector<char*> arguments;
    for (std::string& text : texts)
        arguments.push_back(text.data());
    const DisplayEnvironment environment = display_environment(arguments);
    EXPECT_EQ(environment.platform_argument, "offscreen");
    EXPECT_EQ(environment.display_argument, ":3") << "a -display without a value is no option";
}

}  // namespace
}  // namespace tavscr
