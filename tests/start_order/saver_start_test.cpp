// The saver's start: the steps in their order, the pointer shown over the dialog, hidden in the saver.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/start_order/saver_start.h"

namespace tavscr {
namespace {

// Writes every step, and every call of the pointer's count with its result, into one log.
class RecordedStart final : public SaverStart, public CursorCount {
public:
    // The comma operator logs first and then yields the flag, so a start that is refused the lock
    // still leaves "lock" in its steps.
    bool take_lock() override { return log("lock"), lock_free; }
    void read_timer_int() override { log("timer_int"); }
    void create_hidden_saver() override { log("hidden saver"); }
    void read_other_settings() override { log("other settings"); }
    void reset_cur_n() override { log("cur_n"); }
    bool show_settings_dialog() override { return log("dialog, pointer " + std::to_string(count)), !told_to_end; }
    void init_creatures() override { log("creatures"); }
    CursorCount& cursor() override { return *this; }
    void show_saver() override { log("show, pointer " + std::to_string(count)); }
    int run_until_saver_ends() override { return log("run"), 7; }

    // Moves the count by one and returns the new value, as ShowCursor does on Windows. Each call
    // is logged, so a test sees how many calls were made as well as where the count ended.
    int show_cursor(bool show) override
    {
        count += show ? 1 : -1;
        log(show ? "show_cursor(true)" : "show_cursor(false)");
        return count;
    }

    void log(const std::string& step) { steps.push_back(step); }

    bool lock_free = true;
    bool told_to_end = false;  // in the dialog
    int count = 0;  // the system's display count: the pointer shows from 0 up
    std::vector<std::string> steps;
};

const std::vector<std::string> before_dialog{"lock", "timer_int", "hidden saver", "other settings", "cur_n"};
// From 0 the count goes to -1, to -2 and back up to -1, and the saver is shown at -1, just below
// the value at which the pointer would appear. One call more or fewer changes this list.
const std::vector<std::string> after_dialog{
    "creatures", "show_cursor(false)", "show_cursor(false)", "show_cursor(true)", "show, pointer -1", "run"};

// Appends to its own copy of the first list, so the shared lists above stay unchanged for the
// other tests.
std::vector<std::string> joined(std::vector<std::string> first, const std::vector<std::string>& rest)
{
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

TEST(SaverStart, RunsEveryStepInOrderAndReturnsTheRunsExitCode)
{
    struct Case {
        bool with_dialog;
        std::vector<std::string> expected;
    };
    // The two cases differ by one entry: in the dialog the count must still be 0, since the
    // pointer is hidden only afterwards.
    const Case cases[] = {
        {false, joined(before_dialog, after_dialog)},
        {true, joined(joined(before_dialog, {"dialog, pointer 0"}), after_dialog)},
    };
    for (const Case& each : cases) {
        RecordedStart start;
        EXPECT_EQ(start_saver(start, each.with_dialog), 7);
        EXPECT_EQ(start.steps, each.expected) << "with dialog: " << each.with_dialog;
    }
}

TEST(SaverStart, AnotherCopyRunningEndsAtOnceWithNothingElseDone)
{
    for (const bool with_dialog : {false, true}) {
        RecordedStart start;
        start.lock_free = false;
        // 0 cannot be mistaken for a finished run, which returns the 7 of run_until_saver_ends.
        EXPECT_EQ(start_saver(start, with_dialog), 0);
        EXPECT_EQ(start.steps, std::vector<std::string>{"lock"});
        EXPECT_EQ(start.count, 0);
    }
}

TEST(SaverStart, ADialogEndedByTerminationStartsNoSaver)
{
    RecordedStart start;
    start.told_to_end = true;
    EXPECT_EQ(start_saver(start, true), 0);
    // The steps stop at the dialog, so neither the creatures nor the pointer's count may be
    // touched after it.
    EXPECT_EQ(start.steps, joined(before_dialog, {"dialog, pointer 0"}));
    EXPECT_EQ(start.count, 0);
}

}  // namespace
}  // namespace tavscr
