// Mersenne Twister whose re-seeding stirs the clock into a word folded into each draw.
#include "core/sim/clock_mixed_random.h"

#include <chrono>
#include <utility>

namespace tavscr {
namespace {

// An empty clock behaves as one that stands still rather than throwing.
std::uint64_t read_clock(const ClockMixedRandom::Clock& clock) { return clock ? clock() : 0; }

// SplitMix64's finaliser: every input bit reaches every output bit.
std::uint64_t stir(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

}  // namespace

std::uint64_t steady_clock_count()
{
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

ClockMixedRandom::ClockMixedRandom(Clock clock) : clock(std::move(clock)), engine(read_clock(this->clock)) {}

double ClockMixedRandom::next()
{
    // The top 53 bits fill a double's mantissa exactly, so the result never rounds up to 1.
    return static_cast<double>((engine() ^ clock_mix) >> 11) * 0x1.0p-53;
}

void ClockMixedRandom::reseed_from_clock()
{
    // Chained, so equal clock readings still move on; cheaper than re-seeding the engine's whole state,
    // and this runs once per creature per tick. The clock moves little within a tick, so it is read
    // only once in a while.
    if (reseeds++ % reseeds_per_clock_read == 0)
        reading = read_clock(clock);
    clock_mix = stir(clock_mix ^ reading);
}

}  // namespace tavscr
