// One tick of the saver: every creature steps, is kept inside, wiped and drawn; fission may follow.
#pragma once

#include "core/settings/settings.h"
#include "core/sim/random_source.h"
#include "core/sim/surface.h"
#include "core/sim/world.h"

namespace tavscr {

void animation_tick(World& world, const Settings& settings, Surface& surface, RandomSource& random);

}  // namespace tavscr
