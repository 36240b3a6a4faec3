// The termination signals reach the event loop, also when they come before it runs.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <csignal>
#include <string>

#include "platform/termination_signals.h"

namespace tavscr {
namespace {

// Checks that a signal raised before the event loop starts still ends it, that destroying the
// object restores the earlier handler, and that a blocked signal gets unblocked. The parameterised
// test passes the signal number through the loop's exit code.
class TerminationSignalsTest : public testing::TestWithParam<int> {};

TEST_P(TerminationSignalsTest, SignalBeforeTheLoopEndsTheLoopOnceItRuns)
{
    const int signal_number = GetParam();
    TerminationSignals termination;
    ASSERT_TRUE(termination.installed());
    QObject::connect(&termination, &TerminationSignals::received, &termination,
                     [](int number) { QCoreApplication::exit(number); });
    // A lost signal makes exec return -1 after five seconds, so the test fails instead of hanging.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(-1); });

    ASSERT_EQ(std::raise(signal_number), 0);
    EXPECT_EQ(QCoreApplication::exec(), signal_number);
}

INSTANTIATE_TEST_SUITE_P(EachSignal, TerminationSignalsTest,
                         testing::ValuesIn(TerminationSignals::numbers),
                         [](const testing::TestParamInfo<int>& info) {
                             // Gives "TERM" for SIGTERM, which suits test names, where only
                             // letters, digits and underscores are allowed.
                             return std::string(sigabbrev_np(info.param));
                         });

volatile std::sig_atomic_t earlier_handler_ran = 0;

TEST(TerminationSignals, PutsTheEarlierHandlerBack)
{
    struct sigaction mine {};
    mine.sa_handler = [](int) { earlier_handler_ran = 1; };
    struct sigaction before {};
    ASSERT_EQ(sigaction(SIGHUP, &mine, &before), 0);

    { TerminationSignals termination; }
    // The object is already gone, so this reaches the handler set above; the default action would
    // end the test process.
    std::raise(SIGHUP);
    EXPECT_EQ(earlier_handler_ran, 1);
    sigaction(SIGHUP, &before, nullptr);
}

TEST(TerminationSignals, UnblocksWhatTheParentBlocked)
{
    sigset_t terms;
    sigemptyset(&terms);
    sigaddset(&terms, SIGTERM);
    ASSERT_EQ(pthread_sigmask(SIG_BLOCK, &terms, nullptr), 0);

    TerminationSignals termination;
    sigset_t now;
    // With a null set the mask is only read and the first argument is ignored.
    pthread_sigmask(SIG_SETMASK, nullptr, &now);
    EXPECT_EQ(sigismember(&now, SIGTERM), 0);
}

}  // namespace
}  // namespace tavscr
