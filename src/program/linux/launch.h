// What the command line and the environment ask of this run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/setting_overrides.h"

namespace tavscr {

struct Launch {
    enum class Mode { saver, settings_then_saver, settings, host_window, help, version };
    Mode mode = Mode::saver;
    std::uint32_t window = 0;        // host_window: the X window to draw in; 0 means the root window
    SettingOverrides overrides;      // from --timer-int N and the rest: this run only, never saved
    std::vector<std::string> complaints;  // one line each for stderr: a bad option value
    bool refused = false;  // a window was asked for but none named: end after the complaints, exit code 1
    std::string unknown_option;  // the first "--name" that is no option, shown safe: the usage, exit code 2
    std::optional<std::string> platform;  // --platform NAME, the last one: the window system asked for
    std::optional<std::string> display;   // --display NAME, the last one: the X display asked for
};

// arguments as main() gets them, the program's name first; xscreensaver_window is
// $XSCREENSAVER_WINDOW, which --root draws in. --help and --version win over everything else, a
// window option over --settings, and --settings over "/c".
Launch parse_launch(const std::vector<std::string>& arguments, const std::string& xscreensaver_window);

}  // namespace tavscr
