// Tests for head placement, the start of the population and births.
#include "core/sim/creatures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "case_name.h"
#include "recording_surface.h"
#include "scripted_random.h"

namespace tavscr {
namespace {

using test::RecordingSurface;
using test::ScriptedRandom;

constexpr double just_below_one = 0x1.fffffffffffffp-1;

void expect_head(const World& world, int c, double x, int y)
{
    EXPECT_DOUBLE_EQ(world.body_x[c][0], x) << "creature " << c;
    EXPECT_EQ(world.body_y[c][0], y) << "creature " << c;
}

// Compares the position and colour tables but not cur_n, because the births tested with it change
// the counter while the rows must stay equal.
bool same_tables(const World& a, const World& b)
{
    return a.body_x == b.body_x && a.body_y == b.body_y && a.own_color_r == b.own_color_r &&
           a.own_color_g == b.own_color_g && a.own_color_b == b.own_color_b;
}

// r1 and r2 are the draws in the order they are taken, so r1 belongs to y and r2 to x.
struct PlaceCase {
    const char* name;
    double width, height, r1, r2;
    double x;
    int y;
};

class RandomPlace : public ::testing::TestWithParam<PlaceCase> {};

// Each coordinate is half the window plus the draw times that half. For 12000 x 9000 with draws
// 0.5 and 0.25, y is 4500 + 2250 = 6750 and x is 6000 + 1500 = 7500. x keeps fractions; y is
// rounded, halves to even.
TEST_P(RandomPlace, PutsTheHeadInTheLowerRightQuarter)
{
    const PlaceCase& p = GetParam();
    RecordingSurface surface{p.width, p.height};
    ScriptedRandom random{{p.r1, p.r2}};
    World world;
    // Marks a body slot in the same row, to show that placing writes the head alone.
    world.body_x[3][1] = 11;
    world.body_y[3][1] = 22;

    random_place(world, 3, surface, random);

    expect_head(world, 3, p.x, p.y);
    EXPECT_TRUE(random.used_up());
    EXPECT_EQ(world.body_x[3][1], 11);  // the body stays where it was
    EXPECT_EQ(world.body_y[3][1], 22);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RandomPlace, ::testing::Values(
    PlaceCase{"lowest_draws", 12000, 9000, 0.0, 0.0, 6000, 4500},
    PlaceCase{"vertical_draw_first", 12000, 9000, 0.5, 0.25, 7500, 6750},  // first draw is vertical, second horizontal
    PlaceCase{"highest_draws", 12000, 9000, just_below_one, just_below_one, 12000 - 6000 * 0x1p-53, 9000},
    PlaceCase{"half_rounds_down_to_even", 13, 25, 0.0, 0.0, 6.5, 12},   // odd height: 12.5 rounds to the even 12
    PlaceCase{"half_rounds_up_to_even", 13, 27, 0.0, 0.5, 9.75, 14},  // 13.5 rounds to the even 14
    PlaceCase{"empty_window", 0, 0, 0.5, 0.5, 0, 0}), test::case_name);

// The rows just below and just above the tables are the nearest wrong ones, so an off-by-one in
// the range check would write out of bounds here.
TEST(RandomPlaceRange, IgnoresRowsOutsideTheTables)
{
    RecordingSurface surface{12000, 9000};
    ScriptedRandom random{{0.5, 0.5}};
    World world;
    const World before = world;

    random_place(world, -1, surface, random);
    random_place(world, last_creature + 1, surface, random);

    EXPECT_TRUE(same_tables(world, before));
}

TEST(InitCreatures, ReseedsPlacesCreatureZeroAndPaintsTheBackground)
{
    RecordingSurface surface{12000, 9000};
    ScriptedRandom random{{0.5, 0.25}};
    Settings settings;
    settings.back_color_r = 256;
    settings.back_color_g = -5;
    settings.back_color_b = 100;
    World world;
    // Two creatures are alive at the start, but only creature 0 gets a random place; creature 1
    // begins at (0, 0).
    world.cur_n = 1;

    init_creatures(world, settings, surface, random);

    EXPECT_EQ(random.reseeds, std::vector<std::size_t>{0});
    EXPECT_TRUE(random.used_up());  // colour mode 1 draws no colour
    expect_head(world, 0, 7500, 6750);
    expect_head(world, 1, 0, 0);
    // The background parts are limited to 0 to 255 on the way to the surface: 256 becomes 255 and
    // -5 becomes 0.
    EXPECT_EQ(surface.backgrounds, std::vector<Color>{make_color(255, 0, 100)});
    EXPECT_TRUE(surface.points.empty());
    EXPECT_EQ(world.own_color_r[0], 0);
}

TEST(InitCreatures, GivesCreatureZeroItsOwnColourInModeTwo)
{
    RecordingSurface surface{12000, 9000};
    // The first two draws are the place and the next three the colour; swapping these steps would
    // change both results.
    ScriptedRandom random{{0.5, 0.25, 0.5, 0.998046875, 0.001953125}};
    Settings settings;
    settings.color_flg = 2;
    World world;
    world.cur_n = 1;

    init_creatures(world, settings, surface, random);

    EXPECT_TRUE(random.used_up());
    expect_head(world, 0, 7500, 6750);
    // The draws are scaled by 256 and rounded into whole numbers. The table may hold 256, as the
    // limit to 255 is applied when a colour is made for the surface.
    EXPECT_EQ(world.own_color_r[0], 128);
    EXPECT_EQ(world.own_color_g[0], 256);  // 255.5 to the even neighbour
    EXPECT_EQ(world.own_color_b[0], 0);    // 0.5 to the even neighbour
    EXPECT_EQ(world.own_color_r[1], 0);    // creature 1 starts black
}

struct SpawnCase {
    const char* name;
    double r;
    bool placed;  // otherwise copied from creature c - 1
    std::int16_t color_flg;
};

class SpawnCreature : public ::testing::TestWithParam<SpawnCase> {};

// The first draw decides: below 0.7 the newborn gets a random place, from 0.7 on it starts on the
// head of the creature before it. In mode 2 three more draws then give its own colour, for example
// 0.25 * 256 = 64.
TEST_P(SpawnCreature, PlacesOrSplitsOffTheNewestCreature)
{
    const SpawnCase& p = GetParam();
    RecordingSurface surface{12000, 9000};
    ScriptedRandom random{{p.r}};
    // The script is built to match the path expected, so used_up fails if a birth takes one draw
    // too few.
    if (p.placed) {
        random.append({0.5, 0.25});
    }
    if (p.color_flg == 2) {
        random.append({0.25, 0.5, 0.75});
    }
    Settings settings;
    settings.color_flg = p.color_flg;
    World world;
    world.cur_n = 1;
    world.body_x[1][0] = 321.5;
    world.body_y[1][0] = 654;
    // Old values in the new row's body must survive, because a birth sets the head and leaves the
    // rest of the row.
    world.body_x[2][1] = 77;
    world.body_y[2][1] = 88;

    spawn_creature(world, settings, surface, random);

    EXPECT_EQ(world.cur_n, 2);
    EXPECT_TRUE(random.used_up());
    if (p.placed) {
        EXPECT_EQ(random.reseeds, std::vector<std::size_t>{1});  // after the choice, before the place
        expect_head(world, 2, 7500, 6750);
    } else {
        EXPECT_TRUE(random.reseeds.empty());
        expect_head(world, 2, 321.5, 654);
    }
    EXPECT_EQ(world.body_x[2][1], 77);
    EXPECT_EQ(world.body_y[2][1], 88);
    if (p.color_flg == 2) {
        EXPECT_EQ(world.own_color_r[2], 64);
        EXPECT_EQ(world.own_color_g[2], 128);
        EXPECT_EQ(world.own_color_b[2], 192);
    } else {
        EXPECT_EQ(world.own_color_r[2], 0);
    }
    EXPECT_TRUE(surface.points.empty());
    EXPECT_TRUE(surface.backgrounds.empty());
}

INSTANTIATE_TEST_SUITE_P(Choices, SpawnCreature, ::testing::Values(
    SpawnCase{"placed", 0.0, true, 1},
    SpawnCase{"placed_own_colour", 0.6999, true, 2},
    SpawnCase{"split_off", 0.7, false, 1},
    SpawnCase{"split_off_own_colour", just_below_one, false, 2}), test::case_name);

struct SpawnRangeCase {
    const char* name;
    std::int16_t cur_n_before;
    std::int16_t cur_n_after;
};

class SpawnOutsideTables : public ::testing::TestWithParam<SpawnRangeCase> {};

// The counter goes up even when it names no row, but stops at 32767 instead of overflowing. The
// range is checked before any draw, so the scripted numbers stay untouched.
TEST_P(SpawnOutsideTables, CountsTheBirthButTouchesNoRow)
{
    const SpawnRangeCase& p = GetParam();
    RecordingSurface surface{12000, 9000};
    ScriptedRandom random{{0.0, 0.5, 0.5}};
    Settings settings;
    // Mode 2 would also write an own colour, so this covers the colour tables as well as the
    // positions.
    settings.color_flg = 2;
    World world;
    world.cur_n = p.cur_n_before;
    const World before = world;

    spawn_creature(world, settings, surface, random);

    EXPECT_EQ(world.cur_n, p.cur_n_after);
    EXPECT_TRUE(same_tables(world, before));
    EXPECT_EQ(random.draws, 0u);
}

INSTANTIATE_TEST_SUITE_P(Counters, SpawnOutsideTables, ::testing::Values(
    SpawnRangeCase{"negative", -7, -6},
    SpawnRangeCase{"most_negative", -32768, -32767},
    SpawnRangeCase{"tables_full", 50, 51},
    SpawnRangeCase{"largest_stays", 32767, 32767}), test::case_name);

// The 0.9 would normally mean a split, but row 0 has no row before it to copy. The birth then
// reseeds and takes two draws for a place, as if a place had been chosen.
TEST(SpawnCreatureRowZero, FallsBackToARandomPlaceWithoutAnOlderSibling)
{
    RecordingSurface surface{12000, 9000};
    ScriptedRandom random{{0.9, 0.5, 0.25}};
    World world;
    world.cur_n = -1;

    spawn_creature(world, Settings{}, surface, random);

    EXPECT_EQ(world.cur_n, 0);
    EXPECT_TRUE(random.used_up());
    EXPECT_EQ(random.reseeds, std::vector<std::size_t>{1});
    expect_head(world, 0, 7500, 6750);
}

// A window of 6000 x 4500 twips after a larger one: heads on its edges or inside stay, heads beyond
// an edge come back into its lower right quarter, rows above cur_n are not alive and keep theirs.
TEST(BringInside, PlacesEachAliveCreatureOutsideAnewAndLeavesTheRest)
{
    RecordingSurface surface{6000, 4500};
    World world;
    world.cur_n = 5;
    // Rows 1, 2, 4 and 5 lie beyond one edge each, by as little as half a twip. Row 6 is far
    // outside, but above cur_n.
    const struct {
        double x;
        std::int16_t y;
    } heads[] = {{6000, 4500}, {6000.5, 100}, {100, 4501}, {0, 0}, {-0.5, 100}, {100, -1}, {9000, 9000}};
    for (int c = 0; c < 7; ++c) {
        world.body_x[c][0] = heads[c].x;
        world.body_y[c][0] = heads[c].y;
        world.body_x[c][1] = 77;
        world.body_y[c][1] = 88;
    }
    // Four pairs for the four creatures outside, vertical first. Creature 2 takes 0.5 and 0.25,
    // which gives y = 2250 + 1125 = 3375 and x = 3000 + 750 = 3750. Creatures inside take no
    // draws, or the later places would shift.
    ScriptedRandom random{{0.0, 0.0, 0.5, 0.25, 0.0, 0.5, 0.5, 0.0}};
    const World before = world;

    bring_inside(world, surface, random);

    expect_head(world, 0, 6000, 4500);  // on the edges is inside
    expect_head(world, 1, 3000, 2250);
    expect_head(world, 2, 3750, 3375);
    expect_head(world, 3, 0, 0);
    expect_head(world, 4, 4500, 2250);
    expect_head(world, 5, 3000, 3375);
    expect_head(world, 6, 9000, 9000);  // not alive
    EXPECT_TRUE(random.used_up());
    EXPECT_EQ(random.reseeds, (std::vector<std::size_t>{0, 2, 4, 6}));  // before each place, as a birth
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(world.body_x[c][1], 77);  // the bodies follow their heads over the next ticks
        EXPECT_EQ(world.body_y[c][1], 88);
    }
    EXPECT_EQ(world.own_color_r, before.own_color_r);
    EXPECT_TRUE(surface.points.empty());
    EXPECT_TRUE(surface.backgrounds.empty());
}

TEST(BringInside, MovesOnlyRowsThatExistAndAreAlive)
{
    RecordingSurface surface{6000, 4500};
    World world;
    world.body_x[0][0] = 7000;
    world.body_x[last_creature][0] = 7000;
    // Enough draws for one placement. The call with a negative counter must leave them for the
    // second call, and that call must place a single row.
    ScriptedRandom random{{0.0, 0.0}};

    world.cur_n = -1;
    bring_inside(world, surface, random);
    EXPECT_EQ(world.body_x[0][0], 7000);

    world.cur_n = 32767;  // a counter driven beyond the tables: the last row is the last one moved
    // Puts row 0 back inside so that it does not take the draws meant for the last row.
    world.body_x[0][0] = 0;
    bring_inside(world, surface, random);
    expect_head(world, last_creature, 3000, 2250);
    EXPECT_TRUE(random.used_up());
}

}  // namespace
}  // namespace tavscr
