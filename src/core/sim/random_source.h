// The random source the simulation draws from, passed in so that tests can script it.
#pragma once

namespace tavscr {

class RandomSource {
public:
    virtual ~RandomSource() = default;

    virtual double next() = 0;  // uniform in [0, 1)
    virtual void reseed_from_clock() = 0;
};

}  // namespace tavscr
