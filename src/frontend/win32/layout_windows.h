// Child windows made from a dialog's layout table, placed and given fonts at the dialog's resolution.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/dialog/layout_control.h"
#include "frontend/win32/dialog_fonts.h"

namespace tavscr {

class LayoutWindows {
public:
    // Each control of layout gets the id first_id + its index.
    LayoutWindows(HWND dialog, std::span<const LayoutControl> layout, int first_id);

    // Positions and sizes in pixels at dpi, and the fonts for that resolution.
    void place(UINT dpi);

    HWND at(std::size_t index) const { return windows[index]; }
    HWND named(std::string_view name) const;
    std::optional<std::size_t> index_of(HWND window) const;
    const LayoutControl& control(std::size_t index) const { return layout[index]; }
    std::size_t size() const { return windows.size(); }

    // The rectangle in pixels of the client area, with a frame's children offset by their frame.
    RECT client_rect(std::size_t index, UINT dpi) const;

private:
    std::span<const LayoutControl> layout;
    std::vector<HWND> windows;
    std::optional<DialogFonts> fonts;
};

}  // namespace tavscr
