// The window system the program uses, chosen by Qt 6's rule, and whether its display can be
// opened, told before anything opens it: the saver says why in one line, and Qt, in the dialog
// module, would abort the program.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "program/linux/launch.h"

struct xcb_connection_t;

namespace tavscr {

// What chooses the window system and the display: the environment and two options.
struct DisplayEnvironment {
    std::optional<std::string> qt_qpa_platform = std::nullopt;
    std::optional<std::string> platform_argument = std::nullopt;  // --platform NAME
    std::optional<std::string> xdg_session_type = std::nullopt;
    std::optional<std::string> display = std::nullopt;
    std::optional<std::string> display_argument = std::nullopt;   // --display NAME
    std::optional<std::string> wayland_display = std::nullopt;
    std::optional<std::string> wayland_socket = std::nullopt;     // a connection handed over by its descriptor
    std::optional<std::string> xdg_runtime_dir = std::nullopt;
};

// This process's environment with the options of the command line.
DisplayEnvironment display_environment(const Launch& launch);

struct XDisconnect {
    void operator()(xcb_connection_t* connection) const;
};
using XConnection = std::unique_ptr<xcb_connection_t, XDisconnect>;

struct CheckedDisplay {
    // One line for stderr when no platform of the order can open its display; nothing when one
    // can, or when the order comes to a platform of Qt's with no display to check (offscreen).
    std::optional<std::string> problem;
    // The test connection to a usable X display, to be kept until the saver or Qt has made its own:
    // an X server resets when its last client leaves, and a client that comes meanwhile is refused.
    XConnection x_connection;
    // The first platform of the order that can open its display ("xcb", "wayland", or a name of
    // Qt's with no display to check, such as "offscreen"); empty when there is a problem.
    std::string platform;
};

CheckedDisplay check_display(const DisplayEnvironment& environment);

}  // namespace tavscr
