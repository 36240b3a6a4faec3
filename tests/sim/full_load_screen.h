// What the screen tests of both systems draw: the saver at full load in a colour mode, on the
// program's own generator with a clock that stands still, so every run makes the same draws.
#pragma once

#include <cstdint>

#include "core/settings/settings.h"
#include "core/sim/clock_mixed_random.h"

namespace tavscr::testing {

inline Settings full_load(std::int16_t color_flg)
{
    Settings settings;
    settings.timer_int = 1;
    settings.max_n = 50;
    settings.fission = 100;
    settings.n_leng = 100;
    settings.n_size = 30;
    settings.color_flg = color_flg;
    settings.const_color_r = 256;
    settings.const_color_g = 128;
    settings.back_color_b = 160;
    return settings;
}

inline ClockMixedRandom seeded_random()
{
    return ClockMixedRandom([] { return std::uint64_t{20240607}; });
}

}  // namespace tavscr::testing
