// Rounding of reals to the 16-bit settings range.
#include "core/numbers/round_even.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <limits>

namespace tavscr {
namespace {

// Checks round_even against a table of finite values, then NaN and the infinities, and last under
// a changed floating-point rounding mode.
struct RoundCase {
    double value;
    std::int16_t expected;
};

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4. Values beyond the range clamp:
// 32767.5 would round to 32768, which std::int16_t cannot hold, so 32767 is expected.
constexpr RoundCase round_cases[] = {
    {0.0, 0},          {-0.0, 0},          {0.5, 0},           {1.5, 2},
    {2.5, 2},          {3.5, 4},           {-0.5, 0},          {-1.5, -2},
    {-2.5, -2},        {-3.5, -4},         {2.4999, 2},        {2.5001, 3},
    {-2.5001, -3},     {7.0, 7},           {32766.5, 32766},   {32767.0, 32767},
    {32767.4, 32767},  {32767.5, 32767},   {-32768.0, -32768}, {-32768.5, -32768},
    {1e9, 32767},      {-1e9, -32768},
};

TEST(RoundEven, NearestWithHalvesToEvenAndSaturation)
{
    for (const RoundCase& c : round_cases) {
        EXPECT_EQ(round_even(c.value), c.expected) << "value " << c.value;
    }
}

TEST(RoundEven, NonFiniteValues)
{
    EXPECT_EQ(round_even(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(round_even(std::numeric_limits<double>::infinity()), 32767);
    EXPECT_EQ(round_even(-std::numeric_limits<double>::infinity()), -32768);
}

TEST(RoundEven, IgnoresTheCurrentRoundingMode)
{
    const int saved = std::fegetround();
    std::fesetround(FE_UPWARD);
    // A rounding that followed FE_UPWARD would give 3 here.
    const std::int16_t up = round_even(2.5);
    const std::int16_t down = round_even(-3.2);
    // Restored before the checks, so a failing one cannot leave the changed mode to later tests.
    std::fesetround(saved);
    EXPECT_EQ(up, 2);
    EXPECT_EQ(down, -3);
}

}  // namespace
}  // namespace tavscr
