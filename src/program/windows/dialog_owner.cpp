// Reading the owner's handle from the settings switch.
#include "program/windows/dialog_owner.h"

#include "program/windows/windows_command_line.h"

namespace tavscr {

HWND dialog_owner(std::wstring_view arguments)
{
    const auto handle = windows_window_argument(arguments);
    if (!handle)
        return nullptr;
    HWND window = reinterpret_cast<HWND>(*handle);
    return IsWindow(window) ? window : nullptr;
}

}  // namespace tavscr
