// Tests for one tick: body follow, steps, the window's edges, wipe and draw, colours and fission.
#include "core/sim/animation_tick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "case_name.h"
#include "core/sim/clock_mixed_random.h"
#include "recording_surface.h"
#include "scripted_random.h"

namespace tavscr {
namespace {

using test::Point;
using test::RecordingSurface;
using test::ScriptedRandom;

// The largest double below 1, which is the highest draw a generator over the half-open range from
// 0 to 1 can give.
constexpr double just_below_one = 0x1.fffffffffffffp-1;
// A birth needs a draw below fission / 1000, so this draw prevents one up to a fission of 999. At
// 1000 it would cause a birth.
constexpr double no_birth = 0.999;
constexpr Color black = make_color(0, 0, 0);
constexpr Color green = make_color(0, 256, 0);

// A tick takes its draws in a fixed order, which the scripts must follow: for each moving creature
// a horizontal and a vertical step, then three colour draws in mode 0, and after the last creature
// one draw for a birth. cur_n is the index of the newest creature, so 1 means two creatures.
class AnimationTick : public ::testing::Test {
protected:
    World world;
    Settings settings;  // defaults: steps up to 30 twips, 15 segments, green on black
    RecordingSurface surface{12000, 9000};
    ScriptedRandom random;

    // Sets slot 0, the head, and leaves the body slots at their old values.
    void place(int c, double x, int y)
    {
        world.body_x[c][0] = x;
        world.body_y[c][0] = y;
    }
    // The draw that gives a step of exactly `step` twips at the current step range.
    double draw_for(double step) const { return (step + settings.n_size) / (2.0 * settings.n_size); }
    void script_steps(double dx, double dy) { random.append({draw_for(dx), draw_for(dy)}); }
    void tick() { animation_tick(world, settings, surface, random); }
    void expect_head(int c, double x, int y) const
    {
        EXPECT_DOUBLE_EQ(world.body_x[c][0], x) << "creature " << c;
        EXPECT_EQ(world.body_y[c][0], y) << "creature " << c;
    }
};

// Traces a whole tick for two creatures. The body moves up one slot before the head steps, and a
// creature is wiped and drawn before the next one moves, which the order of the recorded points
// proves.
TEST_F(AnimationTick, MovesWipesAndDrawsEachCreatureInTurn)
{
    settings.n_leng = 3;
    world.cur_n = 1;
    // Neighbouring slots differ by 10, so a wrong slot shows in the number. Slot 4 lies beyond the
    // length of 3 and must keep its value.
    for (int k = 0; k <= 4; ++k) {
        world.body_x[0][k] = 1000 + 10 * k;
        world.body_y[0][k] = static_cast<std::int16_t>(2000 + 10 * k);
        world.body_x[1][k] = 5000 + 10 * k;
        world.body_y[1][k] = static_cast<std::int16_t>(6000 + 10 * k);
    }
    script_steps(15, -15);
    script_steps(-15, 15);
    random.append({no_birth});

    tick();

    EXPECT_TRUE(random.used_up());
    // Each entry is the number of draws already taken when the reseed came.
    EXPECT_EQ(random.reseeds, (std::vector<std::size_t>{0, 2}));  // before each creature's steps
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(world.body_x[0][k], 1000 + 10 * (k - 1));
        EXPECT_EQ(world.body_y[0][k], 2000 + 10 * (k - 1));
    }
    EXPECT_EQ(world.body_x[0][4], 1040);  // beyond the length: untouched
    expect_head(0, 1015, 1985);
    expect_head(1, 4985, 6015);
    // After the shift, slot 3 holds what slot 2 held, (1020, 2020), and that point is painted in
    // the background colour. The new head follows at (1015, 1985).
    const std::vector<Point> expected{
        {1020, 2020, black}, {1015, 1985, green}, {5020, 6020, black}, {4985, 6015, green}};
    EXPECT_EQ(surface.points, expected);
}

struct StepCase {
    const char* name;
    std::int16_t n_size;
    double r;
    double dx;
    int dy;
};

class StepSizes : public AnimationTick, public ::testing::WithParamInterface<StepCase> {};

// The same draw serves both directions, so the two treatments can be compared. With n_size 10, a
// draw of 0.125 gives -7.5: x keeps 5992.5, while y goes from 4492.5 to the even 4492, a change of
// -8. A negative n_size just turns the direction round.
TEST_P(StepSizes, KeepHorizontalFractionsAndRoundVerticalHalvesToEven)
{
    const StepCase& p = GetParam();
    settings.n_size = p.n_size;
    place(0, 6000, 4500);
    // The draws are given directly because draw_for would divide by zero for an n_size of 0.
    random.append({p.r, p.r, no_birth});

    tick();

    expect_head(0, 6000 + p.dx, 4500 + p.dy);
}

INSTANTIATE_TEST_SUITE_P(Draws, StepSizes, ::testing::Values(
    StepCase{"plus_two_and_a_half", 10, 0.625, 2.5, 2},
    StepCase{"minus_two_and_a_half", 10, 0.375, -2.5, -2},
    StepCase{"minus_seven_and_a_half", 10, 0.125, -7.5, -8},
    StepCase{"lowest_draw", 30, 0.0, -30, -30},
    StepCase{"n_size_0", 0, 0.75, 0, 0},
    StepCase{"negative_n_size", -10, 0.125, 7.5, 8}), test::case_name);

// end_x and end_y are the head after the tick, and drawn tells whether that head is painted.
struct EdgeCase {
    const char* name;
    double x, y, dx, dy;
    double end_x;
    int end_y;
    bool drawn;
};

class Edges : public AnimationTick, public ::testing::WithParamInterface<EdgeCase> {};

// Creature 0 steps from 3000 to 3015 before creature 1 moves. A head that ends beyond an edge,
// such as 11990 + 15 = 12005 in a window 12000 wide, therefore lands on (3015, 3015), the place
// its neighbour has just reached.
TEST_P(Edges, KeepTheEdgesInsideAndSendLeaversOntoThePreviousHead)
{
    const EdgeCase& p = GetParam();
    world.cur_n = 1;
    place(0, 3000, 3000);
    place(1, p.x, static_cast<std::int16_t>(p.y));
    script_steps(15, 15);
    script_steps(p.dx, p.dy);
    random.append({no_birth});

    tick();

    expect_head(1, p.end_x, p.end_y);
    // Slot 1 took over the old head before the step, so a jump leaves the body trailing from the
    // place the creature left.
    EXPECT_EQ(world.body_x[1][1], p.x);  // only the head jumps
    EXPECT_EQ(world.body_y[1][1], p.y);
    // Two wipes and two heads make four points; a head with a zero coordinate leaves three, since
    // its wipe still happens.
    ASSERT_EQ(surface.points.size(), p.drawn ? 4u : 3u);
    if (p.drawn) {
        EXPECT_EQ(surface.points.back(), (Point{p.end_x, static_cast<double>(p.end_y), green}));
    }
}

INSTANTIATE_TEST_SUITE_P(Window, Edges, ::testing::Values(
    EdgeCase{"right_edge", 11985, 4500, 15, 0, 12000, 4500, true},      // x = W is inside
    EdgeCase{"bottom_edge", 6000, 8985, 0, 15, 6000, 9000, true},       // y = H is inside
    EdgeCase{"left_edge", 15, 4500, -15, 0, 0, 4500, false},            // inside, but a zero head is not drawn
    EdgeCase{"top_edge", 6000, 15, 0, -15, 6000, 0, false},
    EdgeCase{"leaves_right", 11990, 4500, 15, 0, 3015, 3015, true},     // creature 0 has already moved
    EdgeCase{"leaves_bottom", 6000, 8990, 0, 15, 3015, 3015, true},
    EdgeCase{"leaves_left", 10, 4500, -15, 0, 3015, 3015, true},
    EdgeCase{"leaves_top", 6000, 10, 0, -15, 3015, 3015, true}), test::case_name);

// Creature 0 moves first and has no lower neighbour, so when it leaves it takes the head of the
// newest creature, which has not yet moved in this tick. That is why it gets (9000, 6750) and not
// (9015, 6765).
TEST_F(AnimationTick, CreatureZeroTakesTheLastHeadAsThePreviousTickLeftIt)
{
    world.cur_n = 1;
    place(0, 10, 4500);
    place(1, 5000, 5000);
    script_steps(0, 0);
    script_steps(0, 0);
    // 0.001 is below the default chance of 5 / 1000. The 0.0 chooses a random place over a split,
    // and the two halves put the head at three quarters of the height and width.
    random.append({0.001, 0.0, 0.5, 0.5});  // birth, random place at (9000, 6750)
    tick();
    ASSERT_EQ(world.cur_n, 2);
    expect_head(2, 9000, 6750);

    // The newborn moves from the tick after its birth, so this tick needs a third pair of steps.
    script_steps(-15, 0);
    script_steps(0, 0);
    script_steps(15, 15);
    random.append({no_birth});
    tick();

    EXPECT_TRUE(random.used_up());
    expect_head(0, 9000, 6750);
    expect_head(2, 9015, 6765);
}

// With one creature the last head is its own, so the jump copies the position onto itself and x
// stays at -5. The next step of 15 starts from there and gives 10.
TEST_F(AnimationTick, WithCreatureZeroAloneALeaverStaysOutsideUntilItStepsBack)
{
    place(0, 10, 4500);
    script_steps(-15, 0);
    random.append({no_birth});
    tick();
    expect_head(0, -5, 4500);

    script_steps(15, 0);
    random.append({no_birth});
    tick();
    expect_head(0, 10, 4500);
}

TEST_F(AnimationTick, CreatureZeroBeyondTheTablesCopiesTheLastRow)
{
    // A counter above last_creature must not be used as an index. The tick moves rows 0 to
    // last_creature, takes the last of them as the newest creature, and leaves the counter as it
    // is.
    world.cur_n = 60;
    place(0, 10, 4500);
    place(last_creature, 7777, 3333);
    script_steps(-15, 0);
    for (int i = 1; i <= last_creature; ++i) {
        script_steps(0, 0);
    }
    random.append({no_birth});

    tick();

    EXPECT_TRUE(random.used_up());
    expect_head(0, 7777, 3333);
    EXPECT_EQ(world.cur_n, 60);
}

// color is what reaches the surface, limited to 255 and rounded. The draw_ values are the
// unrounded numbers the world keeps for the next head.
struct ColorCase {
    const char* name;
    std::int16_t color_flg;
    std::int16_t const_r, const_g, const_b;
    std::vector<double> draws;
    Color color;
    double draw_r, draw_g, draw_b;
};

class ColorModes : public AnimationTick, public ::testing::WithParamInterface<ColorCase> {};

// Mode 0 scales its draws by 256, so 0.998046875 gives 255.5 in the world and 255 on the surface.
// Modes 1 and 2 copy the user's or the creature's colour and take no draws. Other modes set
// nothing, so the colour of the previous head goes on.
TEST_P(ColorModes, ChooseTheHeadColour)
{
    const ColorCase& p = GetParam();
    settings.color_flg = p.color_flg;
    settings.const_color_r = p.const_r;
    settings.const_color_g = p.const_g;
    settings.const_color_b = p.const_b;
    world.own_color_r[0] = 1;
    world.own_color_g[0] = 2;
    world.own_color_b[0] = 256;
    world.draw_r = 10.4;  // what the previous head was drawn in
    world.draw_g = 20.6;
    world.draw_b = 300;
    place(0, 6000, 4500);
    script_steps(0, 0);
    random.append(p.draws);
    random.append({no_birth});

    tick();

    EXPECT_TRUE(random.used_up());
    // Point 0 is the wipe, point 1 the head.
    ASSERT_EQ(surface.points.size(), 2u);
    EXPECT_EQ(surface.points[1].color, p.color);
    EXPECT_DOUBLE_EQ(world.draw_r, p.draw_r);
    EXPECT_DOUBLE_EQ(world.draw_g, p.draw_g);
    EXPECT_DOUBLE_EQ(world.draw_b, p.draw_b);
}

INSTANTIATE_TEST_SUITE_P(Modes, ColorModes, ::testing::Values(
    ColorCase{"random", 0, 0, 256, 0, {0.5, 0.998046875, 0.001953125}, make_color(128, 255, 0), 128, 255.5, 0.5},
    ColorCase{"user_colour", 1, 0, 256, 0, {}, make_color(0, 255, 0), 0, 256, 0},
    ColorCase{"user_colour_out_of_range", 1, 32767, -32768, 300, {}, make_color(255, 0, 255), 32767, -32768, 300},
    ColorCase{"own_colours", 2, 0, 256, 0, {}, make_color(1, 2, 255), 1, 2, 256},
    ColorCase{"unknown_mode", 3, 0, 256, 0, {}, make_color(10, 21, 255), 10.4, 20.6, 300},
    ColorCase{"negative_mode", -1, 0, 256, 0, {}, make_color(10, 21, 255), 10.4, 20.6, 300}), test::case_name);

// Guards against using row 0's colour for all creatures. Creature 0 keeps its initial black and
// creature 1 has its own red and blue.
TEST_F(AnimationTick, ModeTwoDrawsEachCreatureInItsOwnColour)
{
    settings.color_flg = 2;
    world.cur_n = 1;
    world.own_color_r[1] = 200;
    world.own_color_b[1] = 100;
    place(0, 3000, 3000);
    place(1, 6000, 4500);
    script_steps(0, 0);
    script_steps(0, 0);
    random.append({no_birth});

    tick();

    ASSERT_EQ(surface.points.size(), 4u);
    EXPECT_EQ(surface.points[1].color, black);
    EXPECT_EQ(surface.points[3].color, make_color(200, 0, 100));
}

struct ZeroHeadCase {
    const char* name;
    double x, y, dx1, dy1, dx2, dy2;
};

class ZeroHead : public AnimationTick, public ::testing::WithParamInterface<ZeroHeadCase> {};

// Follows one point through its life with a length of 2: the head of the first tick has a zero
// coordinate and stays unpainted, yet it enters the body and is wiped in the third tick like any
// other point.
TEST_P(ZeroHead, IsNotDrawnButIsWipedLater)
{
    const ZeroHeadCase& p = GetParam();
    settings.n_leng = 2;
    // A blue background keeps the wipes apart from the default black, so the test also shows that
    // wiping uses the configured colour.
    settings.back_color_b = 256;
    const Color blue = make_color(0, 0, 255);
    place(0, p.x, static_cast<std::int16_t>(p.y));
    script_steps(p.dx1, p.dy1);
    random.append({no_birth});
    script_steps(p.dx2, p.dy2);
    random.append({no_birth});
    script_steps(0, 0);
    random.append({no_birth});

    for (int t = 0; t < 3; ++t) {
        tick();
    }

    const Point unseen{p.x + p.dx1, p.y + p.dy1, blue};
    const Point seen{unseen.x + p.dx2, unseen.y + p.dy2, green};
    // The first wipe is (0, 0), because the body slots still hold their initial zeros. The second
    // is the starting head, and the third is the unseen one, two ticks after it was made.
    const std::vector<Point> expected{{0, 0, blue}, {p.x, p.y, blue}, seen, unseen, seen};
    EXPECT_EQ(surface.points, expected);
}

INSTANTIATE_TEST_SUITE_P(Edges, ZeroHead, ::testing::Values(
    ZeroHeadCase{"on_the_left_edge", 0, 4500, 0, 15, 15, 0},
    ZeroHeadCase{"on_the_top_edge", 4500, 0, 15, 0, 0, 15}), test::case_name);

struct FissionCase {
    const char* name;
    std::int16_t fission, max_n, cur_n;
    double r3;
    bool born;
};

class Fission : public AnimationTick, public ::testing::WithParamInterface<FissionCase> {};

// The birth draw is taken even when no birth is possible, so the sequence of draws does not depend
// on the limits. A birth needs a draw strictly below fission / 1000 and a cur_n below both max_n
// and last_creature: 0.499 passes at a fission of 500, 0.5 does not.
TEST_P(Fission, DrawsEveryTickAndBearsOnlyBelowTheLimits)
{
    const FissionCase& p = GetParam();
    settings.fission = p.fission;
    settings.max_n = p.max_n;
    world.cur_n = p.cur_n;
    for (int i = 0; i <= p.cur_n; ++i) {
        // Even creature 50 stays inside, at 11000 + 15 of 12000, so no head jumps and all are
        // drawn.
        place(i, 6000 + 100 * i, 4500);
        script_steps(15, 15);
    }
    random.append({p.r3});
    if (p.born) {
        random.append({0.9});  // split off the newest creature
    }

    tick();

    EXPECT_TRUE(random.used_up());
    EXPECT_EQ(world.cur_n, p.born ? p.cur_n + 1 : p.cur_n);
    if (p.born) {
        // The birth comes after the moves, so the newborn copies the parent's new head, 15 twips
        // on in both directions.
        expect_head(p.cur_n + 1, 6000 + 100 * p.cur_n + 15, 4515);  // after this tick's move
    }
    EXPECT_EQ(surface.points.size(), 2u * (p.cur_n + 1));  // the birth draws nothing
}

INSTANTIATE_TEST_SUITE_P(Chances, Fission, ::testing::Values(
    FissionCase{"draw_below_the_chance", 500, 10, 1, 0.499, true},
    FissionCase{"draw_at_the_chance", 500, 10, 1, 0.5, false},
    FissionCase{"last_birth_before_max_n", 1000, 10, 9, 0.0, true},
    FissionCase{"at_max_n_1", 1000, 1, 1, 0.0, false},
    FissionCase{"at_max_n_2", 1000, 2, 2, 0.0, false},
    FissionCase{"fission_0", 0, 10, 1, 0.0, false},
    FissionCase{"negative_fission", -1, 10, 1, 0.0, false},
    FissionCase{"tables_full", 1000, 200, 50, 0.0, false}), test::case_name);

struct LengthCase {
    const char* name;
    std::int16_t n_leng;
    int wiped_slot;  // slot before the tick whose point is wiped; -1: the new head
};

class Lengths : public AnimationTick, public ::testing::WithParamInterface<LengthCase> {};

// The wiped point is the one in slot n_leng after the shift, which came from one slot lower.
// Lengths above last_segment are cut to it, so 500 wipes the same point as 100. At zero or below
// no body follows, and the wipe falls on the new head just before it is drawn.
TEST_P(Lengths, StayWithinTheSlots)
{
    const LengthCase& p = GetParam();
    settings.n_leng = p.n_leng;
    for (int k = 0; k <= last_segment; ++k) {
        world.body_x[0][k] = 100 + k;
        world.body_y[0][k] = static_cast<std::int16_t>(200 + k);
    }
    script_steps(15, 15);
    random.append({no_birth});

    tick();

    const Point wiped = p.wiped_slot < 0 ? Point{115, 215, black}
                                         : Point{100.0 + p.wiped_slot, 200.0 + p.wiped_slot, black};
    ASSERT_EQ(surface.points.size(), 2u);
    EXPECT_EQ(surface.points[0], wiped);
    EXPECT_EQ(surface.points[1], (Point{115, 215, green}));
    if (p.wiped_slot < 0) {
        EXPECT_EQ(world.body_x[0][1], 101);  // nothing follows
    }
}

INSTANTIATE_TEST_SUITE_P(Hostile, Lengths, ::testing::Values(
    LengthCase{"n_leng_1", 1, 0}, LengthCase{"n_leng_100", 100, 99}, LengthCase{"n_leng_500", 500, 99},
    LengthCase{"n_leng_0", 0, -1}, LengthCase{"negative_n_leng", -3, -1}), test::case_name);

// moved is the number of rows that step in the tick, and reseeds counts one for each of them plus
// one if a newborn is given a random place.
struct CounterCase {
    const char* name;
    std::int16_t cur_n, max_n;
    int moved;
    std::int16_t cur_n_after;
    std::size_t reseeds;
};

class Counters : public AnimationTick, public ::testing::WithParamInterface<CounterCase> {};

// The birth draw of 0.0 passes any positive chance, so only the counter can prevent a birth. Some
// cases leave scripted draws over, which is why used_up is not checked.
TEST_P(Counters, MoveOnlyRowsOfTheTables)
{
    const CounterCase& p = GetParam();
    settings.fission = 1000;
    settings.max_n = p.max_n;
    world.cur_n = p.cur_n;
    for (int i = 0; i < p.moved; ++i) {
        script_steps(0, 0);
    }
    random.append({0.0, 0.9, 0.5, 0.5});  // birth; if row 0 is born, its place

    tick();

    EXPECT_EQ(world.cur_n, p.cur_n_after);
    EXPECT_EQ(random.reseeds.size(), p.reseeds);
    EXPECT_EQ(surface.points.size(), static_cast<std::size_t>(p.moved));  // heads at 0 are only wiped
}

INSTANTIATE_TEST_SUITE_P(Hostile, Counters, ::testing::Values(
    CounterCase{"row_0_born", -1, 10, 0, 0, 1},  // row 0 is born with a place of its own
    CounterCase{"tables_full", 50, 200, 51, 50, 51},
    CounterCase{"beyond_the_tables", 60, 200, 51, 60, 51}), test::case_name);

// From -7 a birth raises the counter to -6, which is still no row. Nothing is placed, so the birth
// draw is the only one taken.
TEST_F(AnimationTick, NegativeCounterLeavesEveryRowAloneButCountsBirths)
{
    settings.fission = 1000;
    world.cur_n = -7;
    place(0, 6000, 4500);
    random.append({0.0});

    tick();

    EXPECT_TRUE(random.used_up());
    EXPECT_EQ(world.cur_n, -6);
    expect_head(0, 6000, 4500);
    EXPECT_EQ(world.body_x[0][1], 0);
    EXPECT_TRUE(surface.points.empty());
}

struct SaturationCase {
    const char* name;
    std::int16_t n_size, start_y;
    double r2;
    std::int16_t end_y;
};

class VerticalSaturation : public AnimationTick, public ::testing::WithParamInterface<SaturationCase> {};

// y is held in 16 bits, so 30000 + 32767 must stop at 32767 instead of wrapping to a negative
// number. A size of -32768 turned round gives a step of +32768, which itself does not fit in 16
// bits.
TEST_P(VerticalSaturation, StopsAtTheEndsOfTheRange)
{
    const SaturationCase& p = GetParam();
    // The window is made larger than the range of y, so the downward cases end inside it.
    surface.width = 1e6;
    surface.height = 1e6;
    settings.n_size = p.n_size;
    place(0, 500000, p.start_y);
    // A first draw of 0.5 gives no horizontal step, which leaves x exact.
    random.append({0.5, p.r2, no_birth});

    tick();

    expect_head(0, 500000, p.end_y);
}

INSTANTIATE_TEST_SUITE_P(Hostile, VerticalSaturation, ::testing::Values(
    SaturationCase{"largest_size_down", 32767, 30000, just_below_one, 32767},
    SaturationCase{"largest_size_up", 32767, -32000, 0.0, -32768},
    SaturationCase{"most_negative_size_down", -32768, 100, 0.0, 32767},
    SaturationCase{"most_negative_size_up", -32768, -30000, just_below_one, -32768}), test::case_name);

struct SoakCase {
    const char* name;
    Settings settings;
    std::int16_t cur_n, cur_n_after;
};

class HostileSoak : public ::testing::TestWithParam<SoakCase> {};

// Runs the real generator with extreme settings long enough for the population to settle. At a
// fission of 1000 each tick below the limits bears one creature, so a start at -7 needs 17 ticks
// to reach 10, and a start at 1 needs 49 to fill the tables at 50.
TEST_P(HostileSoak, RunsWithinTheTables)
{
    const SoakCase& p = GetParam();
    RecordingSurface surface{1920 * 15, 1080 * 15};
    // A clock that stands still makes the run repeatable.
    ClockMixedRandom random{[] { return std::uint64_t{42}; }};
    World world;
    world.cur_n = p.cur_n;

    for (int t = 0; t < 200; ++t) {
        animation_tick(world, p.settings, surface, random);
    }

    EXPECT_EQ(world.cur_n, p.cur_n_after);
    for (const Point& point : surface.points) {
        // Stops at the first bad point, as a run can record thousands.
        ASSERT_TRUE(std::isfinite(point.x) && std::isfinite(point.y));
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, HostileSoak, ::testing::Values(
    SoakCase{"random_colours_longest_largest",
             {.max_n = 200, .fission = 1000, .n_leng = 500, .n_size = 32767, .color_flg = 0}, 1, 50},
    SoakCase{"negative_length_and_size",
             {.max_n = 200, .fission = 1000, .n_leng = -3, .n_size = -32768, .color_flg = 2,
              .const_color_r = 32767, .const_color_g = -32768}, 1, 50},
    SoakCase{"negative_cur_n", {.max_n = 10, .fission = 1000, .n_size = 32767, .color_flg = 2}, -7, 10},
    SoakCase{"most_negative_max_n", {.max_n = -32768, .fission = 1000}, 0, 0},
    SoakCase{"no_births_unknown_mode", {.fission = -1, .color_flg = 9}, 1, 1},
    SoakCase{"dialog_maxima", {.max_n = 30, .fission = 1000, .n_leng = 100, .n_size = 100}, 0, 30}), test::case_name);

}  // namespace
}  // namespace tavscr
