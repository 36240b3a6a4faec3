// What the saving child of the kill test has done, in memory that it shares with the test by name.
#pragma once

#include <atomic>

namespace tavscr::testing {

struct SaveProgress {
    std::atomic<int> begun{0};
    std::atomic<int> finished{0};
};
static_assert(std::atomic<int>::is_always_lock_free, "shared between processes");

}  // namespace tavscr::testing
