#pragma once

#include <cstdint>
#include <iterator>

namespace hx {

// A small generator that gives the same numbers on every platform.
class Dice {
public:
    explicit Dice(uint64_t seed) : state(seed) {}

    uint64_t Next();
    // From min up to but not including max; min when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    bool OneIn(int times) { return Range(0, times) == 0; }
    // The list must not be empty.
    template <class List>
    const auto& AnyOf(const List& list) {
        return list[Range(0, int(std::size(list)))];
    }

private:
    uint64_t state;
};

namespace Random {
// The game's own dice.
int Range(int min, int max);
float Range(float min, float max);
template <class List>
const auto& AnyOf(const List& list) {
    return list[Range(0, int(std::size(list)))];
}

// For what only shows or sounds, so that it never changes how a game goes.
Dice& Looks();
}  // namespace Random

}  // namespace hx
