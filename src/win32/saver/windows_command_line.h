// What Windows' command line asks of a screen saver.
#pragma once

#include <string_view>

namespace tavscr {

enum class WindowsMode {
    saver,     // "/s", "-s", "/S" and anything else
    settings,  // "/c" or "/c:HWND": the settings dialog, then the saver
    preview,   // "/p HWND": drawn inside that window
    password,  // "/a": Windows 9x's password change, which has nothing to do here
};

// The argument text after the program's name.
WindowsMode windows_mode(std::wstring_view arguments);

}  // namespace tavscr
