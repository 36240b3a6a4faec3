// Reading the owner's handle from the settings switch.
#include "win32/saver/dialog_owner.h"

#include <algorithm>
#include <cstdint>
#include <cwctype>

namespace tavscr {

// Skips leading blanks and a three-character switch, then reads a decimal window handle: "
// /c:1234" gives 1234, and null comes back without digits or an existing window.
HWND dialog_owner(std::wstring_view arguments)
{
    const auto start = arguments.find_first_not_of(L" \t");
    if (start == std::wstring_view::npos || arguments.size() - start < 3)
        return nullptr;
    std::wstring_view text = arguments.substr(start + 3);  // after "/c:" or "/c "
    // With only blanks left the search gives npos, which min cuts to the text's length;
    // remove_prefix must not go past the end.
    text.remove_prefix(std::min(text.find_first_not_of(L" \t"), text.size()));
    std::uint64_t handle = 0;
    std::size_t digits = 0;
    for (; digits < text.size() && std::iswdigit(text[digits]) && digits < 20; ++digits)
        handle = handle * 10 + static_cast<std::uint64_t>(text[digits] - L'0');
    if (digits == 0)
        return nullptr;
    HWND window = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(handle));
    return IsWindow(window) ? window : nullptr;
}

}  // namespace tavscr
