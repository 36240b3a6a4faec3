// A frame's damage: the runs up to the limit, their bounding box past it, everything when asked.
#include "backend/wayland/damage_rectangles.h"

#include <gtest/gtest.h>

namespace tavscr {
namespace {

// Run i starts at x 64 * i, and its y goes 0, 32, 64 and round again: run 4 is {256, 32, 32, 32}.
// The gaps between runs keep them apart.
std::vector<PixelRect> runs_along_a_row(std::size_t count)
{
    std::vector<PixelRect> runs;
    for (std::size_t i = 0; i < count; ++i)
        runs.push_back({static_cast<int>(i) * 64, static_cast<int>(i % 3) * 32, 32, 32});
    return runs;
}

TEST(DamageRectangles, KeepsTheRunsUpToTheLimit)
{
    const std::vector<PixelRect> runs = runs_along_a_row(4);
    EXPECT_EQ(damage_rectangles(runs, false, PixelSize{640, 480}, 4), runs);
    EXPECT_TRUE(damage_rectangles({}, false, PixelSize{640, 480}, 4).empty());
}

TEST(DamageRectangles, PastTheLimitIsOneBoxAroundEveryRun)
{
    const std::vector<PixelRect> damage = damage_rectangles(runs_along_a_row(5), false, PixelSize{640, 480}, 4);
    ASSERT_EQ(damage.size(), 1u);
    // Run 4 ends at 4 * 64 + 32 = 288 across, and run 2 reaches lowest, 2 * 32 + 32 = 96.
    EXPECT_EQ(damage.front(), (PixelRect{0, 0, 4 * 64 + 32, 3 * 32}));
}

TEST(DamageRectangles, EverythingIsTheWholeBufferWhateverTheRuns)
{
    const PixelSize size{640, 480};
    const std::vector<PixelRect> whole{PixelRect{0, 0, size.width, size.height}};
    // No runs, fewer than the limit and more than it; 30 runs even reach past the buffer's 640
    // pixels.
    for (std::size_t count : {0u, 2u, 30u})
        EXPECT_EQ(damage_rectangles(runs_along_a_row(count), true, size, 4), whole);
}

}  // namespace
}  // namespace tavscr
