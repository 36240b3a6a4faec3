// Placement, start and birth of creatures.
#pragma once

#include "settings/settings.h"
#include "sim/random_source.h"
#include "sim/surface.h"
#include "sim/world.h"

namespace tavscr {

// Each call works on the caller's world and random source; only init_creatures takes the surface
// as non-const, so placing and spawning cannot change it.
void random_place(World& world, int c, const Surface& surface, RandomSource& random);
void init_creatures(World& world, const Settings& settings, Surface& surface, RandomSource& random);
void spawn_creature(World& world, const Settings& settings, const Surface& surface, RandomSource& random);

}  // namespace tavscr
