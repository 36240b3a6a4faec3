// Asked for a host's window where there is no X11 display, the program says so and ends with 1.
#include <gtest/gtest.h>

#include "platform/posix/termination_signals.h"
#include "program/linux/host_run.h"

namespace tavscr {
namespace {

TEST(HostRun, WithoutAnX11DisplayEndsWithOne)
{
    Launch launch;
    launch.mode = Launch::Mode::host_window;
    launch.window = 0x400001;
    TerminationSignals termination;

    EXPECT_EQ(run_in_host_window(launch, {"", "no-such-folder/tavscr.ini"}, nullptr, termination), 1);
}

}  // namespace
}  // namespace tavscr
