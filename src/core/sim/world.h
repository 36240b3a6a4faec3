// The creature tables and the tick's carried drawing colour: the whole state of the simulation.
#pragma once

#include <array>
#include <cstdint>

namespace tavscr {

inline constexpr int last_creature = 50;  // rows 0..50
inline constexpr int last_segment = 100;  // slots 0..100; slot 0 is the head

struct World {
    template <typename T>
    using Rows = std::array<std::array<T, last_segment + 1>, last_creature + 1>;
    using Channel = std::array<std::int16_t, last_creature + 1>;

    Rows<double> body_x{};        // twips from the left edge
    Rows<std::int16_t> body_y{};  // twips from the top edge
    Channel own_color_r{};        // 0..256, used in colour mode 2
    Channel own_color_g{};
    Channel own_color_b{};
    std::int16_t cur_n = 0;  // highest creature index alive

    double draw_r = 0;  // colour of the next head, kept across creatures and ticks
    double draw_g = 0;
    double draw_b = 0;
};

}  // namespace tavscr
