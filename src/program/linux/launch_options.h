// The command line's own options, besides one for each setting: one table for the reading and the usage.
#pragma once

#include <array>
#include <string_view>

namespace tavscr {

enum class LaunchAction { settings, root, window_id, platform, display, help, version };

struct LaunchOption {
    std::string_view name;        // given with one dash or two
    std::string_view short_name;  // a one-letter spelling, also with one dash or two; empty for none
    std::string_view slash_name;  // the spelling of Windows' hosts, in either letter case; empty for none
    std::string_view value;       // what the usage calls its value; empty when it takes none
    LaunchAction action;
    std::string_view what;        // its line in the usage
};

inline constexpr std::array<LaunchOption, 7> launch_options{{
    {"settings", "", "", "", LaunchAction::settings,
     "the settings dialog alone: confirming it saves; no saver follows"},
    {"root", "", "", "", LaunchAction::root,
     "draw in the window $XSCREENSAVER_WINDOW names, else in the root window"},
    {"window-id", "", "/p", "ID", LaunchAction::window_id,
     "draw in window ID (decimal, or 0x and hex digits), as a host's preview"},
    {"platform", "", "", "NAME", LaunchAction::platform,
     "the window system, wayland or xcb; else $QT_QPA_PLATFORM, else the session's"},
    {"display", "", "", "NAME", LaunchAction::display, "the X display to use, in place of $DISPLAY"},
    {"help", "h", "", "", LaunchAction::help, "show this help and end"},
    {"version", "", "", "", LaunchAction::version, "show the version and end"},
}};

}  // namespace tavscr
