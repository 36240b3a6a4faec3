// Asked for a host's window where there is no X11 display, the program says so and ends with 1.
#include <gtest/gtest.h>

#include "qt/termination.h"
#include "startup/host_run.h"

namespace tavscr {
namespace {

TEST(HostRun, WithoutAnX11DisplayEndsWithOne)
{
    Program program({QString(), "no-such-folder/tavscr.ini"});
    Launch launch;
    launch.mode = Launch::Mode::host_window;
    launch.window = 0x400001;
    Termination termination;

    EXPECT_EQ(run_in_host_window(program, launch, termination), 1);
}

}  // namespace
}  // namespace tavscr
