// How the opening shows each colour mode, for the model and for every front end's view of it.
#pragma once

#include <cstdint>

namespace tavscr {

struct ColourModeOpening {
    std::int16_t color_flg;
    const char* selected;  // the option button
    bool bars_on;          // HScroll5 to HScroll7
};

// An unknown mode leaves the buttons and scroll bars as created, and color_flg as it is.
inline constexpr ColourModeOpening colour_mode_openings[] = {
    {0, "Option1", false}, {1, "Option2", true}, {2, "Option3", false}, {7, "Option1", true}, {-1, "Option1", true}};

}  // namespace tavscr
