/*
 * Picks a random element from a list, which must not be empty, and rolls one-in-so-many chances.
 */
#pragma once

#include <iterator>

#include "engine/core/random.h"

namespace hx::lab {

template <class List>
const auto& AnyOf(const List& list, Dice& dice) {
    return list[dice.Range(0, int(std::size(list)))];
}

inline bool OneIn(int times, Dice& dice) { return dice.Range(0, times) == 0; }

}  // namespace hx::lab
