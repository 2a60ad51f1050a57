#pragma once

#include <cstdint>

namespace hx {

// A small generator that gives the same numbers on every platform.
class Dice {
public:
    explicit Dice(uint64_t seed) : state(seed) {}

    uint64_t Next();
    // From min up to but not including max; min when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);

private:
    uint64_t state;
};

namespace Random {
// The game's own dice.
int Range(int min, int max);
float Range(float min, float max);

// For what only shows or sounds, so that it never changes how a game goes.
Dice& Looks();
}  // namespace Random

}  // namespace hx
