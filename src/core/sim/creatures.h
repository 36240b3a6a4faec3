// Placement, start and birth of creatures, and their return into a smaller window.
#pragma once

#include "core/settings/settings.h"
#include "core/sim/random_source.h"
#include "core/sim/surface.h"
#include "core/sim/world.h"

namespace tavscr {

// The keep-inside rule's test: a head beyond an edge has left the window, one on the edge has not.
constexpr bool is_outside(double x, double y, double width, double height)
{
    return y < 0 || y > height || x < 0 || x > width;
}

void random_place(World& world, int c, const Surface& surface, RandomSource& random);
void init_creatures(World& world, const Settings& settings, Surface& surface, RandomSource& random);
void spawn_creature(World& world, const Settings& settings, const Surface& surface, RandomSource& random);
// After the surface got smaller: each alive creature whose head it left gets a new place, as a
// creature born with a random place does, since the tick would send it onto heads just as outside.
void bring_inside(World& world, const Surface& surface, RandomSource& random);

}  // namespace tavscr
