// Placement of a creature's head, the start of the population, the birth of a creature by fission and
// the return of creatures that a smaller window left outside.
#include "core/sim/creatures.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/numbers/round_even.h"
#include "core/sim/color.h"

namespace tavscr {
namespace {

bool is_row(int c) { return c >= 0 && c <= last_creature; }

void draw_own_color(World& world, int c, RandomSource& random)
{
    world.own_color_r[c] = round_even(random.next() * 256);
    world.own_color_g[c] = round_even(random.next() * 256);
    world.own_color_b[c] = round_even(random.next() * 256);
}

}  // namespace

void random_place(World& world, int c, const Surface& surface, RandomSource& random)
{
    if (!is_row(c)) {
        return;
    }
    const double half_h = surface.inner_height() / 2;
    world.body_y[c][0] = round_even((random.next() * half_h) + half_h);
    const double half_w = surface.inner_width() / 2;
    world.body_x[c][0] = (random.next() * half_w) + half_w;
}

void init_creatures(World& world, const Settings& settings, Surface& surface, RandomSource& random)
{
    random.reseed_from_clock();
    random_place(world, 0, surface, random);
    surface.set_background(make_color(settings.back_color_r, settings.back_color_g, settings.back_color_b));
    if (settings.color_flg == 2) {
        draw_own_color(world, 0, random);
    }
}

void spawn_creature(World& world, const Settings& settings, const Surface& surface, RandomSource& random)
{
    if (world.cur_n == std::numeric_limits<std::int16_t>::max()) {
        return;
    }
    const int c = ++world.cur_n;
    // A counter driven out of the tables' range still counts births, but has no row to fill.
    if (!is_row(c)) {
        return;
    }
    // Row 0 has no older sibling to split off, so it always gets a place of its own.
    if (random.next() < 0.7 || c == 0) {
        random.reseed_from_clock();
        random_place(world, c, surface, random);
    } else {
        world.body_y[c][0] = world.body_y[c - 1][0];
        world.body_x[c][0] = world.body_x[c - 1][0];
    }
    if (settings.color_flg == 2) {
        draw_own_color(world, c, random);
    }
}

void bring_inside(World& world, const Surface& surface, RandomSource& random)
{
    const int last = std::min<int>(world.cur_n, last_creature);
    for (int c = 0; c <= last; ++c) {
        if (is_outside(world.body_x[c][0], world.body_y[c][0], surface.inner_width(), surface.inner_height())) {
            random.reseed_from_clock();
            random_place(world, c, surface, random);
        }
    }
}

}  // namespace tavscr
