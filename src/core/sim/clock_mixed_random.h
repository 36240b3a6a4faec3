// The program's generator: re-seeding mixes the clock into the state instead of restarting from it.
#pragma once

#include <cstdint>
#include <functional>
#include <random>

#include "core/sim/random_source.h"

namespace tavscr {

// The steady clock's count: the clock the program re-seeds from.
std::uint64_t steady_clock_count();

class ClockMixedRandom final : public RandomSource {
public:
    using Clock = std::function<std::uint64_t()>;  // any ticking count, e.g. nanoseconds

    static constexpr int reseeds_per_clock_read = 64;  // about a tick's worth at full load

    explicit ClockMixedRandom(Clock clock);

    double next() override;
    void reseed_from_clock() override;

private:
    Clock clock;
    std::mt19937_64 engine;
    std::uint64_t clock_mix = 0;  // folded into every draw; each re-seed stirs the clock into it
    std::uint64_t reading = 0;    // the clock when last read
    std::uint64_t reseeds = 0;
};

}  // namespace tavscr
