// Qt 6's choice of platform, which the saver follows too, and a test connection to each display it would try.
#include "program/linux/display_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "program/linux/quoted_text.h"

#ifdef TAVSCR_HAVE_XCB
#include <xcb/xcb.h>

#include "backend/x11/x11_setup.h"
#endif

namespace tavscr {

namespace {

std::optional<std::string> variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

std::string lower_case(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Qt's own order: the platform option, else $QT_QPA_PLATFORM, else Wayland first when the session
// says so, then X11. Each entry is a plugin's name in any letter case, with ":arguments" after it.
std::vector<std::string> platforms_to_try(const DisplayEnvironment& environment)
{
    std::string names = "xcb";
    if (environment.platform_argument)
        names = *environment.platform_argument;
    else if (environment.qt_qpa_platform && !environment.qt_qpa_platform->empty())
        names = *environment.qt_qpa_platform;
    else if (environment.wayland_display || environment.xdg_session_type == "wayland")
        names = "wayland;xcb";
    std::vector<std::string> platforms;
    for (std::size_t start = 0; start <= names.size();) {
        const std::size_t end = std::min(names.find(';', start), names.size());
        const std::string entry = names.substr(start, end - start);
        platforms.push_back(lower_case(entry.substr(0, entry.find(':'))));
        start = end + 1;
    }
    return platforms;
}

#ifdef TAVSCR_HAVE_XCB
// Why libxcb's connection cannot serve Qt, which aborts on each of these: a reason in brackets to
// add, empty where libxcb tells no more; nothing when Qt can use it.
std::optional<std::string> unusable_connection(xcb_connection_t* connection, int screen)
{
    switch (xcb_connection_has_error(connection)) {
    case 0:
        break;
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        return " (it has no screen " + std::to_string(screen) + ")";
    default:
        return "";
    }
    if (!setup_is_whole(*xcb_get_setup(connection)))
        return " (the server's setup reply is cut short)";
    return std::nullopt;
}
#endif

// opened: the connection, when the display can serve Qt.
std::optional<std::string> x11_failure(const DisplayEnvironment& environment, XConnection& opened)
{
    const std::optional<std::string>& name =
        environment.display_argument ? environment.display_argument : environment.display;
    if (!name)
        return "no X11 display (DISPLAY is unset)";
#ifdef TAVSCR_HAVE_XCB
    int screen = 0;
    XConnection connection(xcb_connect(name->c_str(), &screen));
    if (const std::optional<std::string> reason = unusable_connection(connection.get(), screen))
        return "cannot open display " + one_line_quoted(*name) + *reason;
    opened = std::move(connection);
#endif
    return std::nullopt;
}

// As libwayland finds the compositor: $WAYLAND_DISPLAY or wayland-0, absolute or in the runtime folder.
std::optional<std::string> wayland_failure(const DisplayEnvironment& environment)
{
    if (environment.wayland_socket)
        return std::nullopt;
    const std::string name = environment.wayland_display.value_or("wayland-0");
    const std::string failure = "cannot open Wayland display " + one_line_quoted(name);
    const bool absolute = name.starts_with('/');
    if (!absolute && !environment.xdg_runtime_dir)
        return failure + " (XDG_RUNTIME_DIR is unset)";
    const std::string path = absolute ? name : *environment.xdg_runtime_dir + "/" + name;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return failure;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool connected =
        socket >= 0 && ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (socket >= 0)
        ::close(socket);
    return connected ? std::nullopt : std::optional(failure);
}

}  // namespace

DisplayEnvironment display_environment(const Launch& launch)
{
    return {variable("QT_QPA_PLATFORM"), launch.platform,        variable("XDG_SESSION_TYPE"),
            variable("DISPLAY"),         launch.display,         variable("WAYLAND_DISPLAY"),
            variable("WAYLAND_SOCKET"),  variable("XDG_RUNTIME_DIR")};
}

CheckedDisplay check_display(const DisplayEnvironment& environment)
{
    CheckedDisplay check;
    std::vector<std::string> failures;
    for (const std::string& platform : platforms_to_try(environment)) {
        std::optional<std::string> failure;
        if (platform == "xcb")
            failure = x11_failure(environment, check.x_connection);
        else if (platform.starts_with("wayland"))
            failure = wayland_failure(environment);
        else if (!platform.empty())
            failure = std::nullopt;
        else
            continue;  // Qt finds no plugin of that name and goes on to the next
        if (!failure) {
            check.platform = platform;
            return check;
        }
        failures.push_back(*failure);
    }
    if (failures.empty())
        return check;
    if (!environment.display && !environment.display_argument && !environment.wayland_display) {
        check.problem = "tavscr: no display: neither X11 nor Wayland is available "
                        "(DISPLAY and WAYLAND_DISPLAY are unset)";
        return check;
    }
    check.problem = "tavscr: " + failures.front();
    for (std::size_t i = 1; i < failures.size(); ++i)
        *check.problem += "; " + failures[i];
    return check;
}

void XDisconnect::operator()(xcb_connection_t* connection) const
{
#ifdef TAVSCR_HAVE_XCB
    xcb_disconnect(connection);
#endif
}

}  // namespace tavscr
