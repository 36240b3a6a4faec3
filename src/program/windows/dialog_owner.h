// The window that Windows' "/c:HWND" names as the owner of the settings dialog.
#pragma once

#include <windows.h>

#include <string_view>

namespace tavscr {

// The window after "/c:" or "/c ", in decimal, when it is one; otherwise none.
HWND dialog_owner(std::wstring_view arguments);

}  // namespace tavscr
