#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/core/random.h"

// All of these roll the game's own dice.
namespace hx::RandomUtil {

// An index, as likely as its weight; -1 when no weight is positive.
int Gacha(std::span<const int> rateArray);

template <class List>
void Shuffle(List& list) {
    const int count = int(list.size());
    for (int i = 0; i < count; ++i) std::swap(list[i], list[Random::Range(i, count)]);
}

// The first r of the numbers below n, shuffled.
std::vector<int> ShuffleIndex(int n, int r);

}  // namespace hx::RandomUtil
