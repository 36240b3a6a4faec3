// The pointer's display counter: the count, and when the pointer's visibility changes.
#include <gtest/gtest.h>

#include <vector>

#include "qt/display_cursor.h"

namespace tavscr {
namespace {

// Drives the counter by hand and records the callback's calls. The count starts at 0, and the
// callback runs only when it crosses between 0 and -1, so six calls give one hide and one show. A
// counter destroyed while hidden shows the pointer once more.
TEST(DisplayCursor, HidesOnlyWhileTheCountIsBelowZero)
{
    std::vector<bool> applied;
    DisplayCursor cursor([&](bool visible) { applied.push_back(visible); });

    EXPECT_EQ(cursor.show_cursor(true), 1);
    EXPECT_EQ(cursor.show_cursor(false), 0);
    EXPECT_TRUE(applied.empty());
    EXPECT_EQ(cursor.show_cursor(false), -1);
    EXPECT_EQ(cursor.show_cursor(false), -2);
    EXPECT_EQ(cursor.show_cursor(true), -1);
    EXPECT_EQ(cursor.show_cursor(true), 0);
    EXPECT_EQ(applied, (std::vector<bool>{false, true}));
}

TEST(DisplayCursor, GivesThePointerBackWhenDestroyedHidden)
{
    // Outlives the cursor, whose destructor still calls the lambda.
    std::vector<bool> applied;
    {
        DisplayCursor cursor([&](bool visible) { applied.push_back(visible); });
        cursor.show_cursor(false);
    }
    EXPECT_EQ(applied, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace tavscr
