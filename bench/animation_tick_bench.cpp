// Cost of one animation tick at the default settings and with every table row and slot in use.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "core/settings/settings.h"
#include "core/sim/animation_tick.h"
#include "core/sim/clock_mixed_random.h"
#include "core/sim/creatures.h"
#include "core/sim/world.h"

namespace tavscr {
namespace {

// A full-HD window that discards every point, so only the simulation is measured.
class NullSurface final : public Surface {
public:
    void set_point(double, double, Color) override {}
    void set_background(Color) override {}
    double inner_width() const override { return 1920 * 15; }
    double inner_height() const override { return 1080 * 15; }
};

std::uint64_t steady_now()
{
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

void run_ticks(benchmark::State& state, const Settings& settings, std::int16_t cur_n)
{
    NullSurface surface;
    ClockMixedRandom random{steady_now};
    World world;
    world.cur_n = cur_n;
    init_creatures(world, settings, surface, random);
    for (auto _ : state) {
        animation_tick(world, settings, surface, random);
    }
    state.counters["cur_n"] = world.cur_n;
}

void BM_tick_defaults(benchmark::State& state) { run_ticks(state, Settings{}, 1); }

void BM_tick_full(benchmark::State& state)
{
    Settings settings;
    settings.n_leng = 100;
    run_ticks(state, settings, 50);
}

BENCHMARK(BM_tick_defaults);
BENCHMARK(BM_tick_full);

}  // namespace
}  // namespace tavscr
