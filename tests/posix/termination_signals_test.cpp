// The termination signals queue on a descriptor, the first one kept, and the program then dies by it.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "platform/posix/termination_signals.h"

namespace tavscr {
namespace {

bool readable(int fd)
{
    pollfd wanted{fd, POLLIN, 0};
    return ::poll(&wanted, 1, 2000) == 1;
}

class EachTerminationSignal : public testing::TestWithParam<int> {};

// Also one that the parent left ignored, as nohup does.
TEST_P(EachTerminationSignal, QueuesOnTheDescriptorAndKeepsTheFirst)
{
    for (const bool ignored : {false, true}) {
        const auto earlier = std::signal(GetParam(), ignored ? SIG_IGN : SIG_DFL);
        {
            TerminationSignals termination;
            EXPECT_EQ(termination.signal_caught(), std::nullopt);
            ASSERT_EQ(std::raise(GetParam()), 0);
            ASSERT_TRUE(readable(termination.fd())) << "ignored: " << ignored;
            EXPECT_EQ(termination.signal_caught(), GetParam()) << "ignored: " << ignored;
            ASSERT_EQ(std::raise(GetParam() == SIGTERM ? SIGINT : SIGTERM), 0);
            EXPECT_EQ(termination.signal_caught(), GetParam()) << "the first one is kept";
        }
        std::signal(GetParam(), earlier);
    }
}

// A host may start us with the signal ignored (nohup) or blocked, and we may have caught it.
TEST_P(EachTerminationSignal, DeathIsByTheSignalWhateverWasInherited)
{
    const int signal_number = GetParam();
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        std::signal(signal_number, SIG_IGN);
        TerminationSignals termination;  // blocks it
        die_by_signal(signal_number);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit code " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), signal_number);
}

INSTANTIATE_TEST_SUITE_P(Termination, EachTerminationSignal, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

}  // namespace
}  // namespace tavscr
