// A frame's damage: the runs up to the limit, their bounding box past it, everything when asked.
#include "wayland/damage_rectangles.h"

#include <gtest/gtest.h>

namespace tavscr {
namespace {

// Feeds made-up runs to damage_rectangles() with a limit of four, or with everything asked for.
// The runs are 32-pixel squares 64 apart, on rows that cycle through y = 0, 32 and 64, so no two
// touch.
std::vector<QRect> runs_along_a_row(std::size_t count)
{
    std::vector<QRect> runs;
    for (std::size_t i = 0; i < count; ++i)
        runs.emplace_back(static_cast<int>(i) * 64, static_cast<int>(i % 3) * 32, 32, 32);
    return runs;
}

TEST(DamageRectangles, KeepsTheRunsUpToTheLimit)
{
    const std::vector<QRect> runs = runs_along_a_row(4);
    EXPECT_EQ(damage_rectangles(runs, false, QSize(640, 480), 4), runs);
    EXPECT_TRUE(damage_rectangles({}, false, QSize(640, 480), 4).empty());
}

TEST(DamageRectangles, PastTheLimitIsOneBoxAroundEveryRun)
{
    const std::vector<QRect> damage = damage_rectangles(runs_along_a_row(5), false, QSize(640, 480), 4);
    ASSERT_EQ(damage.size(), 1u);
    // Run 4 starts at x = 256 and ends at 288; run 2 reaches down to 96.
    EXPECT_EQ(damage.front(), QRect(0, 0, 4 * 64 + 32, 3 * 32));
}

TEST(DamageRectangles, EverythingIsTheWholeBufferWhateverTheRuns)
{
    const QSize size(640, 480);
    const std::vector<QRect> whole{QRect(QPoint(0, 0), size)};
    // Covers no runs, fewer than the limit and more than it.
    for (std::size_t count : {0u, 2u, 30u})
        EXPECT_EQ(damage_rectangles(runs_along_a_row(count), true, size, 4), whole);
}

}  // namespace
}  // namespace tavscr
