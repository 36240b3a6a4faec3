// One tick of the saver: every creature steps, is kept inside, wiped and drawn; fission may follow.
#pragma once

#include "settings/settings.h"
#include "sim/random_source.h"
#include "sim/surface.h"
#include "sim/world.h"

namespace tavscr {

void animation_tick(World& world, const Settings& settings, Surface& surface, RandomSource& random);

}  // namespace tavscr
