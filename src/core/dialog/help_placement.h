// Where the help window opens: beside the window that asked for it, within the screen's free area.
#pragma once

namespace tavscr {

// Pixels of the desktop.
struct ScreenBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }  // the first column past the box
    int bottom() const { return top + height; }

    friend bool operator==(const ScreenBox&, const ScreenBox&) = default;
};

// What a window's frame adds around its inside on each side.
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Logical pixels, as large as the free area lets it be.
inline constexpr int help_width = 560;
inline constexpr int help_height = 480;

struct HelpPlacement {
    int frame_left = 0;  // the frame's top-left corner
    int frame_top = 0;
    int width = 0;  // of the inside
    int height = 0;
};

// To the right of the owner where there is room, so that its settings stay in view, its inside
// level with the owner's, and never past an edge of the free area. preferred: the inside's size
// in pixels of that screen.
HelpPlacement help_placement(const ScreenBox& owner_frame, int owner_inside_top, const FrameMargins& frame,
                             const ScreenBox& free_area, int preferred_width, int preferred_height);

}  // namespace tavscr
