// One frame of the saver: each creature follows its head, steps, stays inside, is wiped and redrawn.
#include "core/sim/animation_tick.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/numbers/round_even.h"
#include "core/sim/color.h"
#include "core/sim/creatures.h"

namespace tavscr {
namespace {

constexpr int int16_min = std::numeric_limits<std::int16_t>::min();
constexpr int int16_max = std::numeric_limits<std::int16_t>::max();

// Vertical positions stop at the ends of their 16-bit range instead of wrapping.
std::int16_t saturating_add(std::int16_t a, std::int16_t b)
{
    return static_cast<std::int16_t>(std::clamp(a + b, int16_min, int16_max));
}

void choose_draw_color(World& world, const Settings& settings, int i, RandomSource& random)
{
    switch (settings.color_flg) {
    case 0:
        world.draw_r = random.next() * 256;
        world.draw_g = random.next() * 256;
        world.draw_b = random.next() * 256;
        break;
    case 1:
        world.draw_r = settings.const_color_r;
        world.draw_g = settings.const_color_g;
        world.draw_b = settings.const_color_b;
        break;
    case 2:
        world.draw_r = world.own_color_r[i];
        world.draw_g = world.own_color_g[i];
        world.draw_b = world.own_color_b[i];
        break;
    default:  // unknown modes keep the colour of the previous head
        break;
    }
}

}  // namespace

void animation_tick(World& world, const Settings& settings, Surface& surface, RandomSource& random)
{
    // Rows and slots beyond the tables do not exist, whatever the settings claim.
    const int last = std::min<int>(world.cur_n, last_creature);
    const int n_leng = std::clamp<int>(settings.n_leng, 0, last_segment);
    const int n_size = settings.n_size;
    const double width = surface.inner_width();
    const double height = surface.inner_height();
    const Color background = make_color(settings.back_color_r, settings.back_color_g, settings.back_color_b);

    for (int i = 0; i <= last; ++i) {
        auto& row_x = world.body_x[i];
        auto& row_y = world.body_y[i];
        std::copy_backward(row_x.begin(), row_x.begin() + n_leng, row_x.begin() + n_leng + 1);
        std::copy_backward(row_y.begin(), row_y.begin() + n_leng, row_y.begin() + n_leng + 1);

        // Without re-seeding per creature, a clock-seeded generator would give all creatures one step.
        random.reseed_from_clock();
        const double step_x = (random.next() * n_size * 2) - n_size;
        const std::int16_t step_y = round_even((random.next() * n_size * 2) - n_size);
        row_x[0] += step_x;
        row_y[0] = saturating_add(row_y[0], step_y);

        if (is_outside(row_x[0], row_y[0], width, height)) {
            const int p = i == 0 ? last : i - 1;
            row_x[0] = world.body_x[p][0];
            row_y[0] = world.body_y[p][0];
        }

        surface.set_point(row_x[n_leng], row_y[n_leng], background);

        if (row_x[0] != 0 && row_y[0] != 0) {
            choose_draw_color(world, settings, i, random);
            surface.set_point(row_x[0], row_y[0],
                              make_color(round_even(world.draw_r), round_even(world.draw_g), round_even(world.draw_b)));
        }
    }

    const bool born = random.next() * 1000 < settings.fission;
    if (born && world.cur_n < settings.max_n && world.cur_n < last_creature) {
        spawn_creature(world, settings, surface, random);
    }
}

}  // namespace tavscr
