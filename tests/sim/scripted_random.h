// Test random source that plays back a fixed sequence and notes when it is re-seeded.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "core/sim/random_source.h"

namespace tavscr::test {

class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> script = {}) : script(std::move(script)) {}

    // Past the end of the script every draw is 0; `draws` shows how far a run really went.
    double next() override
    {
        const double r = draws < script.size() ? script[draws] : 0.0;
        ++draws;
        return r;
    }
    void reseed_from_clock() override { reseeds.push_back(draws); }

    void append(const std::vector<double>& values) { script.insert(script.end(), values.begin(), values.end()); }
    bool used_up() const { return draws == script.size(); }

    std::vector<double> script;
    std::size_t draws = 0;
    std::vector<std::size_t> reseeds;  // number of draws made before each re-seed
};

}  // namespace tavscr::test
