/*
 * Draws repeatable numbers from a 64-bit state; the free functions use the dice of the current
 * engine.
 */
#include "engine/core/random.h"

#include "engine/engine.h"

namespace hx {

// The SplitMix64 sequence.
uint64_t Dice::Next() {
    uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

int Dice::Range(int min, int max) {
    // Widens to 64 bits, since the span between two ints may not fit an int.
    return max <= min ? min : int(min + int64_t(Next() % uint64_t(int64_t{max} - min)));
}

// Keeps the top 24 bits, which a float holds exactly.
float Dice::Range(float min, float max) { return min + (max - min) * float(Next() >> 40) * 0x1p-24f; }

namespace Random {
int Range(int min, int max) { return Engine::Current().dice.Range(min, max); }
float Range(float min, float max) { return Engine::Current().dice.Range(min, max); }
Dice& Looks() { return Engine::Current().looksDice; }
}  // namespace Random

}  // namespace hx
