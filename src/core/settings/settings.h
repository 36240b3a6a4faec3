// The thirteen user settings, held in memory between the read at start-up and the save.
#pragma once

#include <cstdint>

namespace tavscr {

struct Settings {
    std::int16_t timer_int = 10;      // milliseconds between ticks; smaller is faster
    std::int16_t max_n = 10;          // highest creature index that fission may reach
    std::int16_t fission = 5;         // chance of a birth per tick, in thousandths
    std::int16_t n_leng = 15;         // body segments per creature
    std::int16_t n_size = 30;         // range of a random step, in twips
    std::int16_t color_flg = 1;       // 0 random, 1 const_color, 2 a colour per creature
    std::int16_t const_color_r = 0;   // 0..256, 256 is full intensity
    std::int16_t const_color_g = 256;
    std::int16_t const_color_b = 0;
    std::int16_t back_color_flg = 0;  // 0: the dialog snaps background channels to 0 or 256
    std::int16_t back_color_r = 0;    // 0..256
    std::int16_t back_color_g = 0;
    std::int16_t back_color_b = 0;

    friend bool operator==(const Settings&, const Settings&) = default;
};

}  // namespace tavscr
