// Tests for the program's generator: its range and how re-seeding from the clock mixes into its state.
#include "core/sim/clock_mixed_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace tavscr {
namespace {

// The closure holds its own copy of the value, so it stays valid after this function returns.
ClockMixedRandom::Clock standing_clock(std::uint64_t now)
{
    return [now] { return now; };
}

// The elements of a braced list are evaluated from left to right, so the array keeps the order of
// the draws. The generator is left four draws further on.
std::array<double, 4> draw_four(ClockMixedRandom& random)
{
    return {random.next(), random.next(), random.next(), random.next()};
}

TEST(ClockMixedRandom, DrawsCoverTheHalfOpenUnitInterval)
{
    std::uint64_t now = 0;
    ClockMixedRandom random{[&now] { return now++; }};
    double low = 1;
    double high = 0;
    for (int i = 0; i < 100000; ++i) {
        // Mixes plain draws with draws right after a reseed, so both are held to the range.
        if (i % 3 == 0) {
            random.reseed_from_clock();
        }
        const double r = random.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        low = std::min(low, r);
        high = std::max(high, r);
    }
    // About 100 of the 100000 draws should fall below 0.001, so missing them all would mean a
    // squeezed range.
    EXPECT_LT(low, 0.001);
    EXPECT_GT(high, 0.999);
}

TEST(ClockMixedRandom, ReseedingAtTheSameClockValueStillGivesNewDraws)
{
    ClockMixedRandom random{standing_clock(123456789)};
    random.reseed_from_clock();
    const auto first = draw_four(random);
    random.reseed_from_clock();
    const auto second = draw_four(random);

    EXPECT_NE(first, second);
}

TEST(ClockMixedRandom, SameClockGivesTheSameRunAndOtherClocksDiffer)
{
    ClockMixedRandom a{standing_clock(7)};
    ClockMixedRandom b{standing_clock(7)};
    ClockMixedRandom c{standing_clock(8)};
    for (ClockMixedRandom* random : {&a, &b, &c}) {
        random->reseed_from_clock();
    }

    // The draws are kept because calling draw_four on this generator again would give its next
    // four.
    const auto from_a = draw_four(a);
    EXPECT_EQ(from_a, draw_four(b));
    EXPECT_NE(from_a, draw_four(c));
}

TEST(ClockMixedRandom, TheClockIsReadOnlyOnceInSeveralReseedsAndEachReadingComesIn)
{
    int reads = 0;
    ClockMixedRandom still{standing_clock(5)};
    ClockMixedRandom moving{[&reads] { return ++reads == 1 ? 5u : 6u; }};
    // The reset also makes the next reading count as the first again, so it returns 5 like the
    // still clock. Without it the two generators would part at once.
    reads = 0;  // the engine's seed was the first
    for (int i = 0; i < ClockMixedRandom::reseeds_per_clock_read; ++i) {
        still.reseed_from_clock();
        moving.reseed_from_clock();
    }
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(draw_four(still), draw_four(moving)) << "the same one reading so far";
    // The batch of reseeds is used up, so this call reads the clock again, and the moving one now
    // gives 6.
    still.reseed_from_clock();
    moving.reseed_from_clock();
    EXPECT_EQ(reads, 2);
    EXPECT_NE(draw_four(still), draw_four(moving)) << "the new reading is stirred in";
}

TEST(ClockMixedRandom, AnEmptyClockStandsStillInsteadOfThrowing)
{
    ClockMixedRandom random{nullptr};
    EXPECT_NO_THROW(random.reseed_from_clock());
    const double r = random.next();
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 1.0);
}

}  // namespace
}  // namespace tavscr
