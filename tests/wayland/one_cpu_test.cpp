// Every thread of the program, not only the caller, ends up on the caller's CPU.
#include <gtest/gtest.h>

#include <future>
#include <pthread.h>
#include <thread>

#include "wayland/one_cpu.h"

namespace tavscr {
namespace {

cpu_set_t cpus_of(pthread_t thread)
{
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    EXPECT_EQ(pthread_getaffinity_np(thread, sizeof cpus, &cpus), 0);
    return cpus;
}

TEST(KeepThreadsOnCurrentCpu, MovesEveryThreadThereIsOntoOneCpu)
{
    std::promise<void> done;
    std::thread other([ended = done.get_future()] { ended.wait(); });

    ASSERT_TRUE(keep_threads_on_current_cpu());
    const cpu_set_t mine = cpus_of(pthread_self());
    const cpu_set_t theirs = cpus_of(other.native_handle());
    done.set_value();
    other.join();

    EXPECT_EQ(CPU_COUNT(&mine), 1);
    EXPECT_TRUE(CPU_EQUAL(&mine, &theirs)) << "the other thread was left where it was";
}

}  // namespace
}  // namespace tavscr
