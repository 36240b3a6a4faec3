// Signals reach the event loop, also when they come before it runs.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <array>
#include <csignal>
#include <string>
#include <vector>

#include "posix/termination_signals.h"
#include "qt/signal_notifier.h"

namespace tavscr {
namespace {

// Raises real signals in the test process and checks that a SignalNotifier passes them on as
// received() once the Qt event loop runs, that two notifiers keep their signals apart, and that a
// notifier unblocks its signals and puts the earlier handler back. A notifier has to be installed
// before its signal is raised, since the default action of these signals ends the process.
class SignalNotifierTest : public testing::TestWithParam<int> {};

TEST_P(SignalNotifierTest, SignalBeforeTheLoopEndsTheLoopOnceItRuns)
{
    const int signal_number = GetParam();
    SignalNotifier termination(termination_signals);
    ASSERT_TRUE(termination.installed());
    QObject::connect(&termination, &SignalNotifier::received, &termination,
                     [](int number) { QCoreApplication::exit(number); });
    // Ends the loop after 5 s if the signal got lost; -1 is no signal number, so the comparison
    // fails instead of the test hanging.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(-1); });

    // No loop runs yet, so the notifier has to keep the number until exec() can deliver it; the
    // lambda then makes it the loop's exit code.
    ASSERT_EQ(std::raise(signal_number), 0);
    EXPECT_EQ(QCoreApplication::exec(), signal_number);
}

// Named here, not taken from the program's own list, so that a signal left out of it shows.
INSTANTIATE_TEST_SUITE_P(EachTerminationSignal, SignalNotifierTest,
                         testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

TEST(SignalNotifier, TwoNotifiersHearTheirOwnSignals)
{
    const std::array<int, 1> user{SIGUSR1};
    SignalNotifier termination(termination_signals);
    SignalNotifier request(user);
    ASSERT_TRUE(termination.installed() && request.installed());
    std::vector<int> heard_by_termination;
    std::vector<int> heard_by_request;
    QObject::connect(&termination, &SignalNotifier::received, &termination,
                     [&](int number) { heard_by_termination.push_back(number); });
    QObject::connect(&request, &SignalNotifier::received, &request,
                     [&](int number) { heard_by_request.push_back(number); });

    ASSERT_EQ(std::raise(SIGUSR1), 0);
    ASSERT_EQ(std::raise(SIGTERM), 0);
    // Runs the event loop until both lists hold something, for 2 s at most; the exact comparisons
    // after it show that neither notifier heard the other's signal.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !heard_by_termination.empty() && !heard_by_request.empty(); }, 2000));
    EXPECT_EQ(heard_by_termination, std::vector<int>{SIGTERM});
    EXPECT_EQ(heard_by_request, std::vector<int>{SIGUSR1});
}

volatile std::sig_atomic_t earlier_handler_ran = 0;

TEST(SignalNotifier, PutsTheEarlierHandlerBack)
{
    struct sigaction mine {};
    mine.sa_handler = [](int) { earlier_handler_ran = 1; };
    struct sigaction before {};
    ASSERT_EQ(sigaction(SIGHUP, &mine, &before), 0);

    { SignalNotifier termination(termination_signals); }
    // The notifier is gone by now. Had it left its own handler, the flag would stay 0; had it left
    // the default action, this raise would end the process.
    std::raise(SIGHUP);
    EXPECT_EQ(earlier_handler_ran, 1);
    sigaction(SIGHUP, &before, nullptr);
}

TEST(SignalNotifier, UnblocksWhatTheParentBlocked)
{
    sigset_t terms;
    sigemptyset(&terms);
    sigaddset(&terms, SIGTERM);
    // A blocked mask is inherited through fork and exec, so this puts the test where a program
    // started by such a parent would be.
    ASSERT_EQ(pthread_sigmask(SIG_BLOCK, &terms, nullptr), 0);

    SignalNotifier termination(termination_signals);
    sigset_t now;
    // With a null new set the first argument is ignored and the current mask is only read.
    pthread_sigmask(SIG_SETMASK, nullptr, &now);
    EXPECT_EQ(sigismember(&now, SIGTERM), 0);
}

}  // namespace
}  // namespace tavscr
