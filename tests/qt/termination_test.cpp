// The termination signals reach the program's end once, the first one kept.
#include <gtest/gtest.h>

#include <QTest>
#include <csignal>
#include <string>

#include "qt/termination.h"

namespace tavscr {
namespace {

// Drives Termination with real signals and counts its requested() emissions. Of two different
// signals, the first makes the one request and stays the answer of signal_caught(). A signal
// raised without any turn of the event loop has to count as well.
class EachTerminationSignal : public testing::TestWithParam<int> {};

TEST_P(EachTerminationSignal, AsksForTheEndOnceAndKeepsTheFirstSignal)
{
    Termination termination;
    int requests = 0;
    QObject::connect(&termination, &Termination::requested, &termination, [&] { ++requests; });

    ASSERT_EQ(std::raise(GetParam()), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return requests > 0; }, 2000));
    // The second signal differs from the first, SIGINT after SIGTERM and SIGTERM after the others,
    // so keeping the last one would show.
    ASSERT_EQ(std::raise(GetParam() == SIGTERM ? SIGINT : SIGTERM), 0);
    // Gives a wrong second request 100 ms of running loop to arrive in.
    QTest::qWait(100);

    EXPECT_EQ(requests, 1);
    EXPECT_EQ(termination.signal_caught(), GetParam());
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
    // No loop has run since the raise, so the request has to be out by the time this call returns;
    // the count is therefore read after it.
    EXPECT_EQ(termination.signal_caught(), SIGHUP);
    EXPECT_EQ(requests, 1);
}

}  // namespace
}  // namespace tavscr
