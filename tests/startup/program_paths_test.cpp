// Paths beside the program, the "/c" argument, and the pointer-hiding loop.
#include <gtest/gtest.h>

#include "platform/display_cursor.h"
#include "startup/program_paths.h"
#include "startup/startup.h"
#include "ui/saver/end_saver.h"

namespace tavscr {
namespace {

TEST(ProgramPaths, FilesSitDirectlyInTheProgramDirectory)
{
    EXPECT_EQ(program_paths("/").ini_path, "/tavscr.ini");
    EXPECT_EQ(program_paths("/").help_path, "/tavscr.hlp");
    EXPECT_EQ(program_paths("/opt/tavscr").ini_path, "/opt/tavscr/tavscr.ini");
    EXPECT_EQ(program_paths("/opt/tavscr/").help_path, "/opt/tavscr/tavscr.hlp");
}

TEST(ProgramPaths, OnlySlashCAsksForTheDialog)
{
    const struct {
        QStringList arguments;
        bool dialog;
    } cases[] = {
        {{"tavscr", "/c"}, true},
        {{"tavscr", "/C"}, true},
        {{"tavscr", "  /c "}, true},
        {{"tavscr"}, false},
        {{"tavscr", "/s"}, false},
        {{"tavscr", "/c", "x"}, false},
        {{"tavscr", "/c:1234"}, false},
        {{"tavscr", "c"}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(asks_for_settings_dialog(c.arguments), c.dialog) << c.arguments.join(' ').toStdString();
}

TEST(PointerLoops, HidingLeavesMinusOneAndEndingLeavesOneFromAnyStart)
{
    for (int start : {0, 2, -3}) {
        bool visible = start >= 0;
        DisplayCursor cursor([&](bool v) { visible = v; });
        while (cursor.count() < start)
            cursor.show_cursor(true);
        while (cursor.count() > start)
            cursor.show_cursor(false);

        hide_pointer(cursor);
        EXPECT_EQ(cursor.count(), -1) << start;
        EXPECT_FALSE(visible) << start;

        restore_pointer(cursor);
        EXPECT_EQ(cursor.count(), 1) << start;
        EXPECT_TRUE(visible) << start;
    }
}

}  // namespace
}  // namespace tavscr
