/*
 * Picks an index by weight, and draws distinct indices by shuffling a full list and cutting it.
 */
#include "framework/random_util.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace hx::RandomUtil {

int Gacha(std::span<const int> rateArray) {
    int64_t total = 0;
    for (const int weight : rateArray) total += std::max(weight, 0);
    if (total == 0) return -1;

    // With weights 3, 0 and 2, rolls 0 to 2 give index 0, and rolls 3 and 4 give index 2.
    int roll = Random::Range(0, int(std::min<int64_t>(total, std::numeric_limits<int>::max())));
    int index = 0;
    while ((roll -= std::max(rateArray[index], 0)) >= 0) ++index;
    return index;
}

std::vector<int> ShuffleIndex(int n, int r) {
    std::vector<int> indices(std::max(n, 0));
    std::iota(indices.begin(), indices.end(), 0);
    Shuffle(indices);
    // Asking for 5 out of 3 gives all 3.
    indices.resize(std::clamp(r, 0, int(indices.size())));
    return indices;
}

}  // namespace hx::RandomUtil
