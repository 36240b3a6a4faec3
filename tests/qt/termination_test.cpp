// The termination signals reach the program's end once, and the program then dies by the first.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <QTest>
#include <csignal>
#include <string>

#include "qt/termination.h"

namespace tavscr {
namespace {

class EachTerminationSignal : public testing::TestWithParam<int> {};

TEST_P(EachTerminationSignal, AsksForTheEndOnceAndKeepsTheFirstSignal)
{
    Termination termination;
    int requests = 0;
    QObject::connect(&termination, &Termination::requested, &termination, [&] { ++requests; });

    ASSERT_EQ(std::raise(GetParam()), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return requests > 0; }, 2000));
    ASSERT_EQ(std::raise(GetParam() == SIGTERM ? SIGINT : SIGTERM), 0);
    QTest::qWait(100);

    EXPECT_EQ(requests, 1);
    EXPECT_EQ(termination.signal_caught(), GetParam());
}

// A host may start us with the signal ignored (nohup) or blocked, and we may have caught it.
TEST_P(EachTerminationSignal, DeathIsByTheSignalWhateverWasInherited)
{
    const int signal_number = GetParam();
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        std::signal(signal_number, SIG_IGN);
        sigset_t blocked;
        sigemptyset(&blocked);
        sigaddset(&blocked, signal_number);
        pthread_sigmask(SIG_BLOCK, &blocked, nullptr);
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

TEST(Termination, ASignalTheLoopHasNotDeliveredStillCounts)
{
    Termination termination;
    int requests = 0;
    QObject::connect(&termination, &Termination::requested, &termination, [&] { ++requests; });

    ASSERT_EQ(std::raise(SIGHUP), 0);
    EXPECT_EQ(termination.signal_caught(), SIGHUP);
    EXPECT_EQ(requests, 1);
}

}  // namespace
}  // namespace tavscr
