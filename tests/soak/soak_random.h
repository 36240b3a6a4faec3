// The soak's own seeded choices: numbers across the 16-bit range and text of every kind.
#pragma once

#include <QString>
#include <cstdint>
#include <random>
#include <iterator>

namespace tavscr::soak {

class SoakRandom {
public:
    explicit SoakRandom(std::uint32_t seed) : engine(seed) {}

    int between(int low, int high);  // both ends included
    bool chance(double probability);

    template <typename Items>
    const auto& pick(const Items& items)
    {
        return items[static_cast<std::size_t>(between(0, static_cast<int>(std::size(items)) - 1))];
    }

    // Anywhere in the signed 16-bit range, with its ends and the edges of the tables and
    // scroll bars drawn often enough to matter.
    std::int16_t any_int16();

    // What a user might type into a number field: numbers of any size and sign, garbage,
    // full-width and other scripts' digits, letters.
    QString typed_text();

    // What an input method might commit: typed text, now and then with characters beyond
    // the 16-bit plane.
    QString committed_text();

private:
    std::mt19937 engine;
};

}  // namespace tavscr::soak
