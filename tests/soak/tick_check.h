// What one tick may do to the creature tables and the screen, whatever the settings say.
#pragma once

#include <gtest/gtest.h>

#include "core/settings/settings.h"
#include "core/sim/world.h"
#include "sim/recording_surface.h"

namespace tavscr::soak {

// Compares the world before and after one tick with the points the tick drew: live rows
// follow their heads within their length, heads step or jump, at most one creature is
// born, and every row, slot and colour beyond those is left as it was.
testing::AssertionResult tick_kept_to_its_rows(const World& before, const World& after, const Settings& settings,
                                               const test::RecordingSurface& surface);

}  // namespace tavscr::soak
