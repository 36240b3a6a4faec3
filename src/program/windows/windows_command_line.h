// What Windows' command line asks of a screen saver.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavscr {

enum class WindowsMode {
    saver,           // "/s", "-s", "/S" and anything else
    settings,        // "/c": the settings dialog, then the saver
    settings_alone,  // "/c:HWND" from Windows' Settings button: the dialog owned by that window, no saver
    preview,         // "/p HWND": drawn inside that window
    password,        // "/a": Windows 9x's password change, which has nothing to do here
};

// The argument text after the program's name.
WindowsMode windows_mode(std::wstring_view arguments);

// The window that follows the switch, as "/p 1234", "/p:1234" and "/c:1234" name it: decimal digits
// after a ":" or blanks, then nothing but blanks. None when there is no such number or it is 0.
std::optional<std::uintptr_t> windows_window_argument(std::wstring_view arguments);

}  // namespace tavscr
