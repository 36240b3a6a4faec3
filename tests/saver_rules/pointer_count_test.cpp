// The pointer count loops: the calls they make, and the count they leave from any start.
#include <gtest/gtest.h>

#include <vector>

#include "core/saver_rules/pointer_count.h"

namespace tavscr {
namespace {

// Counts as the system's counter does and records each call's argument.
class RecordingCount final : public CursorCount {
public:
    explicit RecordingCount(int start) : count(start) {}

    int show_cursor(bool show) override
    {
        calls.push_back(show);
        return count += show ? 1 : -1;
    }

    int count;
    std::vector<bool> calls;
};

TEST(PointerCount, FromZeroHidingCallsFalseFalseTrueAndEndingFalseTrueTrueTrue)
{
    RecordingCount cursor(0);
    hide_pointer(cursor);
    EXPECT_EQ(cursor.calls, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(cursor.count, -1);

    cursor.calls.clear();
    restore_pointer(cursor);
    EXPECT_EQ(cursor.calls, (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(cursor.count, 1);
}

TEST(PointerCount, HidingLeavesMinusOneAndEndingLeavesOneFromAnyStart)
{
    for (int start : {2, 1, -1, -2, -7}) {
        RecordingCount cursor(start);
        hide_pointer(cursor);
        EXPECT_EQ(cursor.count, -1) << start;
        restore_pointer(cursor);
        EXPECT_EQ(cursor.count, 1) << start;
    }
}

}  // namespace
}  // namespace tavscr
